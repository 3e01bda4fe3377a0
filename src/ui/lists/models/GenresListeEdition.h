#pragma once
// The kinds of the reference-list editor, each one constant declaration read by the one
// editor (EditeurListeEdition.h): its title, the kind's table and index, its buttons, its
// columns (name, title, width, maximum, empty entry as a cancel, reader, change procedure,
// refusal), its creation (one cell, or a buffer filled cell by cell, the cell that creates),
// its default articles, the reasons that refuse a deletion and the uses that warn before its
// question, its hints and its type-ahead field. The records, orders and checks are those of
// the kinds' own modules; a declaration only names them. The two AHE kinds (5 and 6) have an
// editor of their own and no declaration here.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;
struct TChaineDeRessource;

// The kind of the editor, a byte 0 to 22.
enum class TypeListeEdition : std::uint8_t {
  Grades = 0, ModalitesAffectation = 1, ModalitesService = 2, Fonctions = 3, NaturesSupport = 4, AHEGenreE = 5,
  AHEGenreA = 6, TypesEtablissement = 7, Villes = 8, Nationalites = 9, Pays = 10, Formations = 11, Statuts = 12,
  EtablissementsVS = 13, Regimes = 14, RegimesSortie = 15, StatutsEleve = 16, Provenances = 17, Professions = 18,
  Situations = 19, MotifsSortie = 20, EtiquettesCours = 21, LiensParente = 22
};
inline constexpr std::uint8_t NombreTypesListeEdition = 23;

// A text the editor shows: a translation key, or a resource text shown as it is (read through
// the dictionary by its name); neither: no text.
struct TTexteListeEdition {
  const char* Cle = nullptr;
  const TChaineDeRessource* Ressource = nullptr;
  constexpr bool Vide() const { return Cle == nullptr && Ressource == nullptr; }
};
std::string TexteListeEdition(const TTexteListeEdition& texte);

struct TGenreListeEdition;

// What the creation row holds until the cell that creates: a text per column (a kind that
// creates from a record of its own fills that record from them, as the MEF do).
struct TTamponListeEdition {
  std::array<std::string, 3> Cellules;
  void Vider();
};

using TLecteurListeEdition = std::string (*)(TNetBase* base, std::uint32_t article);
// A change of the column's value on the article.
using TModificationListeEdition = bool (*)(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article,
                                           std::string_view texte, TResultatParCode** resultat);
// The creation from the creation row; the new article current.
using TCreationListeEdition = bool (*)(const TGenreListeEdition& genre, TNetBase* base,
                                       const TTamponListeEdition& tampon, TResultatParCode** resultat);
using TSuppressionListeEdition = bool (*)(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article,
                                          TResultatParCode** resultat);
// The uses of the article among the bits asked (the kind's own bits).
using TUtilisationsListeEdition = std::uint32_t (*)(const TGenreListeEdition& genre, TNetBase* base,
                                                    std::uint32_t article, std::uint32_t bits);
using TTestListeEdition = bool (*)(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article);
// A kind's own deletion question for that many articles (the first of them given).
using TQuestionListeEdition = std::string (*)(TNetBase* base, std::uint32_t article, std::size_t nombre);

// What the texts of a deletion know besides the article: how many rows were selected together
// and the name of the administration base the articles may come from.
struct TContexteSuppressionListe {
  std::size_t Nombre = 1;
  std::string NomBaseAdministrative = "STS";
};
using TTexteSuppressionListeEdition = std::string (*)(TNetBase* base, std::uint32_t article,
                                                      const TContexteSuppressionListe& contexte);

struct TColonneListeEdition {
  const char* Nom;
  TTexteListeEdition Titre;
  // Pixels; negative: that many characters at the average width of the display's width class.
  std::int32_t Largeur;
  std::uint32_t Maximum;
  bool VideAnnule;
  const char* Champ = nullptr;                       // the text field shown (nil: Lecteur)
  TLecteurListeEdition Lecteur = nullptr;            // instead of the field
  TModificationListeEdition Modification = nullptr;  // nil: the column is not edited in place
  // Shown after a beep when the change is refused; none: the refusal is not shown.
  TTexteListeEdition Refus = {};
  bool SaisieCreation = true;  // entered on the creation row
  TTexteListeEdition Bulle = {};
};

// A reason that refuses a deletion (or, among the warnings, the first use found): the kind's
// bits asked, the text, and whether the box is titled "FicLstSelectionSuppressionImpossible".
struct TRaisonListeEdition {
  std::uint32_t Bits;
  TTexteListeEdition Texte;
  bool AvecTitre = true;
  TLecteurListeEdition Composer = nullptr;  // the text made from the article instead
  // The text made from the article and the deletion's context, before Composer.
  TTexteSuppressionListeEdition ComposerSelection = nullptr;
};

struct TCreationGenreListe {
  TCreationListeEdition Creer = nullptr;
  // The cell (column) whose validation creates; the cells before it go into the buffer, those
  // after it change the article just created.
  std::int32_t Declencheur = 0;
  TTexteListeEdition Refus = {};
  bool Signaler = false;
};

struct TGenreListeEdition {
  TypeListeEdition Genre;
  const char* Routine;  // the entry routine
  TTexteListeEdition Titre;
  const char* Table;  // the kind's table (network name)
  std::int32_t Index = 3;
  bool DeuxBoutons = false;
  std::int32_t LignesFixes = 1;
  std::span<const TColonneListeEdition> Colonnes;
  TCreationGenreListe Creation;
  TTestListeEdition Exclu = nullptr;  // articles not listed
  // Default articles: a kind with RefusParDefaut refuses to edit them, saying why (that key,
  // "\r\n", "FicLstSelectionModificationImpossible"); the others leave the refusal to the order.
  TTestListeEdition ParDefaut = nullptr;
  TTexteListeEdition RefusParDefaut = {};
  bool DefautsFiges = false;  // default articles are not edited, without a word
  TUtilisationsListeEdition Utilisations = nullptr;  // nil: the uses the kind declares
  std::span<const TRaisonListeEdition> Refus;
  std::span<const TRaisonListeEdition> Avertissements;
  TTexteListeEdition Question;
  TSuppressionListeEdition Supprimer = nullptr;
  bool SignalerSuppression = false;
  bool SignalerModification = false;
  bool AvecBulles = false;
  const char* ChampRecherche = nullptr;  // type-ahead on that text field of index Index
  std::uint32_t LongueurRecherche = 0;
  TTexteListeEdition Aucun = {};  // a row without article
  TQuestionListeEdition QuestionDuGenre = nullptr;  // instead of Question
  // The kind deletes each selected row: one question for them all (QuestionDuGenre with their
  // number), then each row in turn, a refusal told for that row alone and a warning asked as
  // that row's own question (the warning, "\r\n", Question). Otherwise one row is deleted: a
  // refusal stops, a warning goes before the question.
  bool SuppressionParSelection = false;
};

// The declaration of a kind (nil for the AHE kinds); of a title key (or a resource's name).
const TGenreListeEdition* GenreListeEdition(TypeListeEdition genre);
const TGenreListeEdition* GenreListeEditionDeTitre(std::string_view cle);
std::span<const TGenreListeEdition> GenresListeEdition();

// The average character width of width classes 1 to 7 (8, 8, 8, 9, 9, 9, 10); a column's width.
std::int32_t LargeurCaractereListeEdition(std::int32_t classe);
std::int32_t LargeurColonneListeEdition(const TColonneListeEdition& colonne, std::int32_t classe);

// What the declarations read and run, for the editor: the kind's table in the base (nil when
// it has none), the text of a column, the default test and the uses (the declaration's own,
// else the kind's rows).
TNetGenre* TableListeEdition(const TGenreListeEdition& genre, TNetBase* base);
std::string TexteColonneListeEdition(const TGenreListeEdition& genre, const TColonneListeEdition& colonne,
                                     TNetBase* base, std::uint32_t article);
bool EstParDefautListeEdition(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article);
std::uint32_t UtilisationsListeEdition(const TGenreListeEdition& genre, TNetBase* base, std::uint32_t article,
                                       std::uint32_t bits);

// The kinds' codes that a declaration cannot say: the teacher status's state (0 definitive, 1
// provisional) and its next state on a click (1 from 0, 2 from 1, 0 otherwise).
std::uint8_t EtatStatutListeEdition(TNetBase* base, std::uint32_t article);
std::uint8_t EtatStatutSuivant(std::uint8_t etat);

}  // namespace brevanor
