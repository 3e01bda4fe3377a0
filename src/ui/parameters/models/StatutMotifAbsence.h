#pragma once
// The status dialog of one absence reason without its window: two lists of radio rows, the
// teacher statuses (Aucun, Administratif, Personnel, Accompagnateur) and the class statuses
// (Aucun, Classe), the click rules that keep them consistent (an administrative or personal
// absence is not a class one), and the validation, which writes the changed statuses in one
// base transaction. The reasons are read and changed through the base's IMotifsAbsence.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/timetable/ServicesMotifsAbsence.h"

namespace brevanor {

class TNetBase;

// The resource text of a status ("Aucun", "Administratif"...); empty beyond 4.
std::string TexteStatutMotif(Type_StatutMotif statut);
// The picture's name of a status ("AbsProfMotifAdministratif"...); empty for none.
std::string ImageStatutMotif(Type_StatutMotif statut);

class TSaisieStatutMotifAbsence {
 public:
  struct TLigneAffichage {
    std::string Texte;
    Type_StatutMotif Valeur = smAucun;
    bool Coche = false;
    bool Actif = true;
  };

  // The rows of both lists, each checked at the status given.
  void Initialiser(Type_StatutMotif statutProfesseur, Type_StatutMotif statutClasse);
  // A click on row N of a list; false when nothing changed.
  bool CliquerProfesseur(std::size_t ligne);
  bool CliquerClasse(std::size_t ligne);
  // The value of the checked row of each list.
  Type_StatutMotif StatutProfesseur() const { return Cochee(ListeProfs); }
  Type_StatutMotif StatutClasse() const { return Cochee(ListeClasses); }

  std::vector<TLigneAffichage> ListeProfs, ListeClasses;

 private:
  static bool Cliquer(std::vector<TLigneAffichage>& liste, std::size_t ligne);
  static Type_StatutMotif Cochee(const std::vector<TLigneAffichage>& liste);
  static void Cocher(std::vector<TLigneAffichage>& liste, Type_StatutMotif valeur);
};

// The dialog's run: the model filled from the reason, then the window (true when validated).
using TDialogueStatutMotif = std::function<bool(TSaisieStatutMotifAbsence& modele, bool avecClasses)>;

// The status entry of a reason: false when the base has no such reason (or no reasons), or
// when the dialog is not validated; otherwise the changed statuses are written (teacher, then
// class) in one base transaction, and the answer is whether that succeeded. In consultation the
// dialog shows but writes nothing.
bool SaisirStatutMotifAbsence(TNetBase* base, std::uint32_t motif, bool avecClasses,
                              const TDialogueStatutMotif& dialogue, bool consultation = false);

}  // namespace brevanor

namespace brevanor {

// The items of a drop-down list of reasons: those that apply to at least one genre of the
// mask (bits MasqueGenreMotif), in label order, each with its number.
struct TElementMotifAbsence {
  std::uint32_t Motif = 0;
  std::string Libelle;
};
std::vector<TElementMotifAbsence> MotifsDuMasque(const IMotifsAbsence* motifs, std::uint32_t masque);

// How an item of that list is drawn in its rectangle (left, top, right, bottom; right and
// bottom excluded): the colour in the left tenth inset by 2, the label from 4 pixels right of
// it to 20 pixels from the right end, the status picture (empty: none) in the last 20 pixels.
struct TDessinMotifAbsence {
  struct TZone {
    int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  };
  TZone Couleur, Texte, Image;
  std::string NomImage;
};
TDessinMotifAbsence DessinMotifAbsence(const IMotifsAbsence& motifs, std::uint32_t motif, std::uint32_t masque,
                                       int gauche, int haut, int droite, int bas);

}  // namespace brevanor
