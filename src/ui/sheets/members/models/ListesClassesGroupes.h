#pragma once
// The class and group lists without a widget: their columns with the conditions that choose
// them, the drag of a class towards the class parts window, the two tabs under the list (the
// courses not placed and the students of the selection) with their captions, states and page
// changes, the deploy and statistics buttons' hints and the titles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brevanor {

class ICatalogueColonnes;

// What the conditional columns depend on.
struct TConditionsColonnesClasses {
  bool VieScolaire = false;          // the program runs in school-life mode
  bool GestionEleves = false;        // the base manages students
  bool GestionNiveauClasse = false;  // feature setting
  bool DJTPourClasse = false;        // feature setting
  bool GestionProfPrincipal = false, PrevisionServices = false;  // feature settings (the statistics sets)
  bool PlusieursEtablissements = false;
  bool PasDUneHeure = false;         // the base's step lasts one hour
  // The group contract column: feature "ImportSTSWEB", base built from STSWEB, main
  // establishment's contract byte 1.
  bool ContratGroupes = false;
  bool DemiPension = false;  // the base manages half-board
};

// A column of the lists: its number in the kind's identifier table, its width, its title keys
// (joined by a blank; a leading blank when the first is empty). The editors are the kind's.
struct TColonneListeMembre {
  std::int32_t Numero = 0;
  int Largeur = 0;
  std::vector<std::string> Titre;
};
// The columns in the order added.
std::vector<TColonneListeMembre> ColonnesListeClasses(const TConditionsColonnesClasses& c);
std::vector<TColonneListeMembre> ColonnesListeGroupes(const TConditionsColonnesClasses& c);
// A title's keys translated and joined.
std::string TexteTitreColonne(const TColonneListeMembre& colonne);

// With one step per hour a saved sort on the half-hour gaps column sorts by name, and that
// column's catalogue row of the work group loses its flags (written; never shown).
std::uint8_t CritereTriClasses(std::uint8_t critere, bool pasDUneHeure);
void EffacerColonneDemiHeure(ICatalogueColonnes& catalogue, std::uint8_t groupe);

// The half-board column: left as it is in the classes' services display of the annual work
// group and in work groups 6, 8 and 9; otherwise allowed when the base manages half-board and
// the statistics mode is off. Its catalogue row of the work group takes that allowed bit and
// the shown bit.
std::optional<bool> DemiPensionAutorisee(bool affichageServicesAnnuel, std::uint8_t groupe, bool demiPension,
                                         bool statistiques);
void AutoriserColonneDemiPension(ICatalogueColonnes& catalogue, std::uint8_t groupe, bool autorisee);

// The drag of a class towards the class parts window may start: exactly one row selected,
// that row not already dragged, outside consultation and the row a class (not a part).
bool DeplacementClasseAutorise(int lignesSelectionnees, bool dejaEnDeplacement, bool consultation, bool ligneClasse);

// The deploy button's hint: "EcranPriMasquerParties" when the parts (components) are shown;
// the statistics button's: "EcranPriAffichageStat" in statistics mode.
const char* AideBoutonComposantes(bool affichees);
const char* AideBoutonStatistiques(bool statistiques);
// The title keys: long (flag bit 1) or short, deployed or not.
const char* TitreListeClasses(bool longTitre, bool deployee);
const char* TitreListeGroupes(bool longTitre, bool deployee);

}  // namespace brevanor
