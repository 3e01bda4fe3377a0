#pragma once
// The guardian lists' contents and columns: which guardians a guardian list shows (the genre's
// selection, its kept list selection, the guardians of the meetings' students, all, or the
// extracted ones), in which order (two sort columns, then the guardians' name order), the 17
// columns' descriptors (texts, number keys, in-place edits and the orders they run), the reads
// of a cell by row position, the list's selection services and the extraction marks. Declared
// on the resource lists' contents record.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/TypesIndex.h"
#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/DescriptionsColonnes.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {

class TNetBase;

// The guardians' entry of the displays' selection record.
inline constexpr std::uint8_t GenreSelectionResponsables = 17;

// The guardian columns, by number.
enum : std::uint8_t {
  ColonneResponsableBidon = 0, ColonneResponsableCivilite = 1, ColonneResponsableNom = 2,
  ColonneResponsablePrenom = 3, ColonneResponsableAdresse1 = 4, ColonneResponsableAdresse2 = 5,
  ColonneResponsableAdresse3 = 6, ColonneResponsableAdresse4 = 7, ColonneResponsableCodePostal = 8,
  ColonneResponsableVille = 9, ColonneResponsablePays = 10, ColonneResponsableTelephone = 11,
  ColonneResponsableTelPortable = 12, ColonneResponsableAutreTelephone = 13, ColonneResponsableEmail = 14,
  ColonneResponsableAvecSMS = 15, ColonneResponsableAdressePrivee = 16
};
inline constexpr std::size_t NombreColonnesResponsables = 17;

// What a guardian column reads and writes: the row's guardian, the value typed (a text) or
// chosen (a civility, city or country number), the contents' options.
struct TLigneColonnesResponsables {
  TNetBase* Base = nullptr;
  std::uint32_t Responsable = 0;
  std::string ValeurSaisie;
  std::uint32_t ValeurChoisie = 0;
  std::uint32_t Sources = 0;
};
using TDescriptionColonneResponsable = TDescriptionColonne<TLigneColonnesResponsables>;
extern const std::array<TDescriptionColonneResponsable, NombreColonnesResponsables> DescriptionsColonnesResponsables;

// The column number of a catalogue identifier ("ColResponsableNom": 2); -1 when none.
std::int32_t NumeroColonneResponsable(std::string_view identifiant);
// Whether the column is one of the four keys of the guardians' unique name index (civility,
// name, first names, address 1): a refused change of it is told to the user.
bool ColonneCleNomResponsable(std::int32_t colonne);

// A cell's value: its text, number key, emptiness, read-only flag and alignment.
struct TValeurCelluleResponsable {
  std::string Texte;
  std::int32_t Nombre = 0;
  bool Vide = false;
  bool LectureSeule = true;
  std::uint16_t Alignement = AlignementGauche;
};
// The value of a column for the row's guardian: for every guardian column never empty, left
// aligned and read-only with the read-only option (ListeLectureSeule); a number outside the
// table: empty text, 0, read-only.
TValeurCelluleResponsable ValeurColonneResponsable(TLigneColonnesResponsables& l, std::int32_t colonne);

// What the guardian lists read of the displays and of the meetings; given by the list forms,
// faked in tests. Defaults: nothing selected, no meeting session.
class ISourcesListeResponsables {
 public:
  virtual ~ISourcesListeResponsables() = default;
  // The genre's selection and its kept list selection, as guardian numbers.
  virtual std::vector<std::uint32_t> Selection() { return {}; }
  virtual std::vector<std::uint32_t> SelectionListe() { return {}; }
  // The class chosen in the meetings window (0: none) and the classes of the current meeting
  // session.
  virtual std::uint32_t ClasseRencontres() { return 0; }
  virtual std::vector<std::uint32_t> ClassesSessionRencontres() { return {}; }
};

// The guardians of a base as a list kind sorted on two columns.
class TGenreListeResponsables : public IGenreContenuListe {
 public:
  explicit TGenreListeResponsables(TNetBase* base, ISourcesListeResponsables* sources = nullptr)
      : Base(base), Sources(sources) {}

  void PourChaqueSelectionne(const TVisite& visite) override;
  void PourChaqueMarque(const TVisite& visite) override;
  void PourChaqueDesRencontres(const TVisite& visite) override;
  void PourChaqueParNom(const TVisite& visite) override;
  bool Existe(std::uint32_t responsable) override;
  bool EstExtrait(std::uint32_t responsable) override;
  bool EstSpeciale(std::uint32_t responsable) override;  // none: the kind has no default guardian
  std::uint32_t RangNom(std::uint32_t responsable) override;
  bool Positionner(std::uint32_t responsable) override;
  void Verrouiller() override;
  void Deverrouiller() override;
  std::int32_t ValeurTri(std::uint8_t colonne) override;
  std::string TexteTri(std::uint8_t colonne) override;
  bool AvecCritereTri2() const override { return true; }

  TNetBase* GetBase() const { return Base; }
  ISourcesListeResponsables& GetSources() { return Sources != nullptr ? *Sources : SourcesDefaut; }
  // The first and second guardians of the students of the class (each once, in the students'
  // order); "none" skipped.
  std::vector<std::uint32_t> ResponsablesDesEleves(std::uint32_t classe);

 private:
  TNetBase* Base;
  ISourcesListeResponsables* Sources;
  ISourcesListeResponsables SourcesDefaut;
};

// The sort state the guardian lists share: the two sort columns (name, then first names) and
// whether an edit changed a value of one of them.
struct TEtatTriResponsables {
  std::uint8_t ColonneTri1 = ColonneResponsableNom;
  std::uint8_t ColonneTri2 = ColonneResponsablePrenom;
  bool TriAFaire = false;
};
TEtatTriResponsables& EtatTriResponsables();
// A sorted column taken out of the list: the first criterion falls back to the name (to the
// first names when the second is already the name), the second to the first names (to the name
// when the first is already the first names).
void RetirerColonneTriResponsables(TEtatTriResponsables& etat, std::uint8_t colonne);

// The contents: options normalised (one source), the table rebuilt, the source's rows added,
// then sorted on the two columns.
void RemplirListeResponsables(TContenuListe& contenu, std::uint8_t tri1, std::uint8_t tri2, std::uint8_t options);
void TrierContenuResponsables(TContenuListe& contenu, std::uint8_t tri1, std::uint8_t tri2);
inline void ViderListeResponsables(TContenuListe& contenu) { contenu.Vider(); }
// The rows of the guardians gone dropped, the first row made current.
inline void MettreAJourListeResponsables(TContenuListe& contenu) { contenu.RetirerDisparus(); }

// A cell of the row at a position of the display order, the guardian tables' positions kept;
// a missing row: empty text, 0, left, read-only, the emptiness left as the caller had it.
void TexteCelluleResponsable(TGenreListeResponsables& genre, const TContenuListe& contenu, std::uint32_t position,
                             std::int32_t colonne, TValeurCelluleResponsable& valeur);
// The hint of a cell: its text when the identifier is a guardian column, else empty.
std::string TexteBulleResponsable(TGenreListeResponsables& genre, const TContenuListe& contenu,
                                  std::string_view identifiant, std::uint32_t position);
// The continue-editing answer: the rows to move from the row at the position to the first row
// below whose cell in the column is empty; past the last row when none is.
std::int32_t ProchaineCelluleVideResponsable(TGenreListeResponsables& genre, const TContenuListe& contenu,
                                             std::int32_t colonne, std::uint32_t position);

// The text that follows the mouse while guardians are dragged: empty with nothing selected, the
// civility, first names and name of the one selected, else the translation of
// "WinAffSalleselection".
std::string InfoFantomeResponsables(TGenreListeResponsables& genre);
// Civility, first names and name of the guardian, separated by blanks (parts left out when empty).
std::string CivilitePrenomsNomResponsable(TNetBase* base, std::uint32_t responsable);

// The row of a guardian: when listed, its resource pair (the number, genre 0).
struct TRessourceLigneResponsable {
  std::uint32_t RessourceAffichee = 0, Ressource = 0;
  std::uint8_t GenreAffiche = 0, Genre = 0;
};
// True with the pair when the guardian is listed (its row made current); else false with
// zeros, the contents' row as before. The guardian table then stands on the current row's guardian.
bool RessourceDeLigneResponsable(TContenuListe& contenu, std::uint32_t responsable, TRessourceLigneResponsable& r);

// The base's guardians, the rows and the selected rows.
TComptesListe CompterListeResponsables(TNetBase* base, const TContenuListe& contenu, std::uint32_t selectionnees);
// Every guardian in name and first-name order.
std::vector<std::uint32_t> TousLesResponsablesListe(TGenreListeResponsables& genre);

// The extraction marks of every guardian by the genre's selection: 0 all, 1 exactly the
// selected ones, 2 the extracted ones not selected, 3 the selected or extracted ones. Nothing
// without a guardian table; false then.
bool ExtraireResponsables(TGenreListeResponsables& genre, std::uint8_t mode);
void ExtraireTousResponsables(TNetBase* base, bool marque);
// The marks of every guardian set to whether it is a guardian of a student of the class.
void ExtraireResponsablesDesEleves(TGenreListeResponsables& genre, std::uint32_t classe);

// The conversions of the guardians' entry of the selection record: a guardian stands for
// itself with genre 0, as a teacher does.
inline constexpr auto& RessourceVersElementResponsable = RessourceVersElementProfesseur;
inline constexpr auto& ElementVersRessourceResponsable = ElementVersRessourceProfesseur;

}  // namespace brevanor
