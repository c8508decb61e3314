#pragma once

#include <QString>
#include <optional>

class SettingsStore;
class UserVO;

// The sign-in that survives restarts: the keys "email", "userid" and
// "userlogin" of the settings store, written together and cleared together.
namespace SavedLogin {

inline const QString kEmail = QStringLiteral("email");
inline const QString kUserId = QStringLiteral("userid");
inline const QString kUserLogin = QStringLiteral("userlogin");

// Loads the store and reads the saved login.
// - std::nullopt: there is no store or it cannot be loaded; do nothing.
// - nullptr: signed out ("email" is absent).
// - otherwise signed in: a new parentless UserVO (give it to the state
//   object, which adopts it) with email, userId and userLogin filled from
//   the non-empty keys. "userid" is parsed by its leading digits ("12abc"
//   gives 12, none gives 0). An empty "email" still counts as signed in.
std::optional<UserVO *> restore(SettingsStore *store);

// True when a loadable store holds "email". A store that cannot be loaded
// gives std::nullopt.
std::optional<bool> isSignedIn(SettingsStore *store);

// Writes the three keys, as texts, as one unit (all three or none survive a
// kill) and checks them. False when the store could not keep them. A null
// store is ignored.
bool write(SettingsStore *store, const QString &email, const QString &userId, const QString &userLogin);

// Sign-out: clears the whole store. False when the saved login may come back
// at the next start. A null store is ignored.
bool clear(SettingsStore *store);

// What the user is told when the store failed.
QString notSavedMessage();
QString notClearedMessage();

} // namespace SavedLogin
