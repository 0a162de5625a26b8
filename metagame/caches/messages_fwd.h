#pragma once

// The messages that fill the caches, for headers that should not pay for protobuf's.

namespace google::protobuf {
template <class Element>
class RepeatedPtrField;
}

namespace protos {
class Aircraft;
class AuthenticateResponse;
class CreateAccountResponse;
class Energy;
class PendingDelivery;
}  // namespace protos
