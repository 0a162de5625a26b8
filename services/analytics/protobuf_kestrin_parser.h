#pragma once

#include "services/core/parameters.h"

namespace google::protobuf {
class Message;
}

/// Flattens a protobuf message into an analytics event.
namespace Orlo::Modules::AnalyticsModule::ProtobufKestrinParser {

/// With its package; empty for null.
std::string GetProtoName(const google::protobuf::Message* message);

/// One parameter for each field that is not at its default, in the order of their numbers. Lists, maps and nested
/// messages are written much like JSON, though nothing is escaped.
TextMap ToStringMap(const google::protobuf::Message* message);

}  // namespace Orlo::Modules::AnalyticsModule::ProtobufKestrinParser
