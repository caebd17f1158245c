#pragma once
// The rights the list window's command handler asks before a command runs,
// beside those the called service asks itself, and the refusals it shows.
#include <QString>
#include <vector>

namespace ListCommandRights {

// The list windows' fallback command id: a window without one of its own
// works under it, and some commands test it by number.
constexpr int kFallbackCommand = 1133;
// Stands for the window's own command id in a check.
constexpr int kOwnCommand = -1;

enum class Refusal {
    Standard,    // the denial message of the rights check
    BatchEdit,   // needs the execute right to change many records at once
    Import,      // needs the execute right to import
    Administrator,
    GroupAdministrator,
};

struct Check {
    int command = kOwnCommand;
    int operation = 0;
    Refusal refusal = Refusal::Standard;
};

// The checks of a command id, in the order they are made; empty for a
// command whose service tests its own right, or that writes nothing.
std::vector<Check> ChecksOf(int commandId);
// The refusal text; the caption names the window's list.
QString Message(Refusal refusal, const QString& caption);
// Makes the checks of the command: true, after the refusal was shown, when
// one of them denies. windowCommand is the window's own command id.
bool Refused(int commandId, int windowCommand, const QString& caption);

}  // namespace ListCommandRights
