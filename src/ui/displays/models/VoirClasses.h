#pragma once
// The class picker pop-up's rules: the rows the free-classes display gives it (a class, its
// number of study-hall places, its count) and what it tells that display back: the row picked
// by a double click (0 for the first class row), -1 when the list's expand button is pressed,
// -2 when the pop-up is closed or loses the focus.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

// A row: its label and headcount, and its kind: 1 a class counted through its parts (bold),
// 2 a whole class, 3 a class part (italic, after a square of its partition's colour).
struct TLigneVoirClasses {
  std::string Classe, Effectif;
  std::uint8_t Genre = 2;
  bool PartitionParDefaut = false;  // a part whose partition keeps the default colour
};

// What the pop-up sums up under its list: the number of classes, the headcount text, and
// whether some parts are uncertain (the "?" legend shown then).
struct TTotauxVoirClasses {
  std::uint32_t NombreClasses = 0;
  std::string Effectif;
  bool Incertaine = false;
};

inline constexpr int VoirClassesHauteurLigne = 19;
// The partitions' default colour, and the squares of the parts: fuchsia for a partition of
// that colour, lime for the others.
inline constexpr std::uint32_t VoirClassesCouleurPartitionDefaut = 16777088, VoirClassesCarreDefaut = 0xFF00FF,
                               VoirClassesCarreAutre = 0x00FF00;
// The columns' widths from the week grid's column width: the names 1.25 times it, the
// headcounts a third of it.
int LargeurNomsVoirClasses(int largeurColonneGrille);
int LargeurEffectifsVoirClasses(int largeurColonneGrille);
// The list's height for its rows and header: (row height + line width) x (rows + 1) + 5, no
// more than the main window's height less 250, and never less than 200.
int HauteurListeVoirClasses(std::size_t lignes, int epaisseurTrait, int hauteurFenetrePrincipale);

// Called with a class row (from 0), -1 (expand) or -2 (closed).
using TNotificationVoirClasses = std::function<void(int)>;

inline constexpr int VoirClassesDeploiement = -1, VoirClassesFermeture = -2;
// The modal result the pop-up takes when it loses the focus before having one.
inline constexpr int VoirClassesResultatAnnuler = 2;

class TModeleVoirClasses {
 public:
  std::vector<TLigneVoirClasses> Lignes;
  TTotauxVoirClasses Totaux;
  int LargeurColonneGrille = 80;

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
