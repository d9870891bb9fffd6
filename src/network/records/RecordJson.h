#pragma once
#include <string>
#include <string_view>

#include "network/records/WebRequestResponse.h"

namespace network {

struct DataPlayers;

// Readers of server JSON into records, lists, dictionaries and texts. Keys a record does not declare are
// ignored; missing or null keys leave the field at its default. On failure `out` is left unchanged and
// `error` gets the reason with the path of the offending value ("$.Map.gridSize: expected an integer"),
// never the reply's text. Instantiated in RecordJson.cpp for the records of this folder, their lists and
// the plain message types; another record type adds its reader as RecordJson.cpp does.
template <class T>
bool ParseJson(std::string_view json, T& out, std::string& error);

// The same for a reply wrapped in the envelope.
template <class T>
bool ParseEnvelope(std::string_view json, WebRequestResponse<T>& out, std::string& error);

// The account reply of "/me", which has no envelope.
bool ParseDataPlayers(std::string_view json, DataPlayers& out, std::string& error);

}  // namespace network
