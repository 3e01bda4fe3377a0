#pragma once
// The people the meeting lists show beside a display of the meetings work group: the
// teachers met in the current session, the students of the session (those met first, then
// the others of the class filter or of the session's classes, a student of that second group
// without guardian marked), the guardians of the session's students, and the guardian option
// that a students' selection sets.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;

// A row of the students' list: the student, and whether the row is of a student not met who
// has no guardian (drawn red).
struct TLigneListeEleveRencontre {
  std::uint32_t Eleve = 0;
  bool SansResponsable = false;
  bool operator==(const TLigneListeEleveRencontre&) const = default;
};

// The students met in the session's meetings (in the order of the meetings, each once, of the
// class when one is given), then the other students of that class, or of every class of the
// session without one, each once.
std::vector<TLigneListeEleveRencontre> ElevesListeRencontre(TNetBase* base, std::uint32_t session, std::uint32_t classe);
// The two lines a students' tab shows in place of its guardians when the session's students
// list holds a student without guardian; empty otherwise.
std::string TexteElevesSansResponsable(TNetBase* base, std::uint32_t session, std::uint32_t classe);
// The teachers of the session's meetings (of the class when one is given), each once, in the
// order of the meetings.
std::vector<std::uint32_t> ProfesseursListeRencontre(TNetBase* base, std::uint32_t session, std::uint32_t classe);
// The guardians of the students of the class, or of every class of the session, each once.
std::vector<std::uint32_t> ResponsablesListeRencontre(TNetBase* base, std::uint32_t session, std::uint32_t classe);

// The guardian option (1 the first guardian, 2 the second, 3 both) that a selection of
// students sets: 3 without one or with several; for one student whose guardians meet
// separately, the first when convoked, else the second when convoked, else the first; for
// one meeting both, 3 unless a guardians' grid or unavailability display is current and the
// two guardians answer for different students of the session.
std::uint8_t OptionResponsablesSelection(TNetBase* base, std::uint32_t session, const std::vector<std::uint32_t>& eleves,
                                         bool affichageParResponsable);

// The columns of each list (teachers: name, room of the session and meeting occupation;
// students: name, class and regime; guardians: civility, name and first names), and the text
// of a person's cell.
struct TColonnePersonneRencontre {
  const char* Nom;
  int Largeur;  // at creation
  const char* CleTitre;
  const int* Largeurs = nullptr;  // by display size 0 to 9
  const char* CleHintTitre = nullptr;  // the title's hint, none when nil
};
std::vector<TColonnePersonneRencontre> ColonnesPersonnesRencontre(std::uint8_t genre);
// A column's width at a display size (0 to 9; outside: the nearest).
int LargeurColonnePersonneRencontre(const TColonnePersonneRencontre& colonne, int taille);
std::string TextePersonneRencontre(TNetBase* base, std::uint32_t session, std::uint32_t personne,
                                   std::string_view colonne);
// A cell drawn red: a teacher whose meetings take more than his free time.
bool AlertePersonneRencontre(TNetBase* base, std::uint32_t session, std::uint32_t personne, std::string_view colonne);
// The hint of a student's cell: the regime's label over the regime column, else none.
std::string HintPersonneRencontre(TNetBase* base, std::uint32_t personne, std::string_view colonne);
// The hint of a column's title in the list of a genre (empty without one).
std::string HintTitrePersonneRencontre(std::uint8_t genre, std::string_view colonne);

// A teacher's meeting occupation in the session: his meetings' lengths x 100 / the session's
// minutes he can be met at (integer division); 2147483647 when none is left or without a
// session.
std::int32_t TauxOccupationRencontres(TNetBase* base, std::uint32_t session, std::uint32_t professeur);

// The rows of a list in their order: teachers by name, guardians by name then first names,
// students by the text of the column chosen (the name without one), then by name; a row's
// red mark stays with it.
void TrierPersonnesRencontre(TNetBase* base, std::uint32_t session, std::uint8_t genre, std::string_view colonne,
                             std::vector<std::uint32_t>& lignes, std::vector<bool>& rouges);
// A name typed on the students' list: the row (1 the first) of the first listed student, in
// name order, whose name (cut to 25 characters, case ignored) does not come before the text;
// -1 when every listed name comes before it.
int RangEleveTape(TNetBase* base, const std::vector<std::uint32_t>& lignes, std::string_view texte);
// The students' sort column, kept for the program's run (empty: by name).
std::string& ColonneTriElevesRencontre();

}  // namespace brevanor
