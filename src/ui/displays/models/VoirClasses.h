#pragma once
// The class picker pop-up's rules: the rows the free-classes display gives it (a class, its
// number of study-hall places, its count) and what it tells that display back: the row picked
// by a double click (0 for the first class row), -1 when the list's expand button is pressed,
// -2 when the pop-up is closed or loses the focus.
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

struct TLigneVoirClasses {
  std::string Classe, Nombre, Effectif;
};

// Called with a class row (from 0), -1 (expand) or -2 (closed).
using TNotificationVoirClasses = std::function<void(int)>;

inline constexpr int VoirClassesDeploiement = -1, VoirClassesFermeture = -2;
// The modal result the pop-up takes when it loses the focus before having one.
inline constexpr int VoirClassesResultatAnnuler = 2;

class TModeleVoirClasses {
 public:
  std::vector<TLigneVoirClasses> Lignes;

  // An empty routine removes the notification.
  void SetNotification(TNotificationVoirClasses notification);
  bool AvecNotification() const { return static_cast<bool>(Notification); }
  // A mouse press on the list's row `ligne` (header rows included) of a list with `fixes`
  // fixed rows: remembers the class row under it, or -1 (none, a header row, no notification).
  void AppuiSouris(int ligne, int fixes);
  int LigneRetenue() const { return Retenue; }
  // A double click notifies the remembered class row, when there is one.
  void DoubleClic();
  // The list's expand button.
  void Deploiement();
  // The close button, after the window is hidden.
  void Fermeture();
  // The focus lost: the modal result becomes the cancel result when it is still 0; answers
  // whether the window, being visible, is to be hidden (and then notifies -2).
  bool PerteFocus(int& resultatModal, bool visible);

 private:
  void Notifier(int ligne);
  TNotificationVoirClasses Notification;
  int Retenue = -1;
};

}  // namespace brevanor
