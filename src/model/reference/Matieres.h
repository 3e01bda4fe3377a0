#pragma once
// Subjects: the teaching matter of a course. The kind "MATIERE" (module 48): a code of at
// most 6 characters and a label of at most 30, unique together (index 3, locale comparison,
// case ignored), a colour for the grids, a maximum of hours, a discipline, a headcount per
// group, whether the subject is weighted, whether a merge created it, and a sort value.
// The empty subject (empty code and label) is the no-subject article: made with the default
// records, never changed, deleted only when forced. Indexes: 4 the code, 5 the colour, 6 the
// sort value, 7 (extracted flag, sort value).
// TMatiere's reads keep the table's position unless they say they move it.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultat;
struct TOrdreAbstrait;

struct TypeMatiere {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<6> Code;
  TTexteCourt<30> Libelle;
  // The alignment bytes are fields of their own, zero in every new record, so that two records
  // built alike hold the same bytes whatever path built them.
  std::uint8_t Reserve1[2] = {};
  std::uint32_t CouleurMatiere = 0;
  std::uint32_t MaxHeures = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t EffectifParGroupe = 0;
  std::uint8_t EstPonderee = 0;
  std::uint8_t EstExtraite = 0;
  std::uint8_t Reserve2[2] = {};
  std::uint32_t ValeurTriMatiere = 0;
  // Held in memory only: the GEP subject a record of a base before 11.00 named (its stored
  // value, code and matricule), read once to make the subject's GEP relation.
  std::uint32_t MatiereGEPAncienne = 0;
  TTexteCourt<6> CodeMatiereGEPAncienne;
  TTexteCourt<6> MatriculeMatiereGEPAncienne;
};

inline constexpr std::uint32_t CouleurMatiereDefaut = 12632256;  // light grey, 0xC0C0C0
inline constexpr std::uint32_t ValeurTriMatiereDefaut = 2147483649u;
inline constexpr std::uint32_t TailleReseauMatiere = 64;
extern const TGenreTable GenreMatiere;
// The abstract subject orders (class name, base, parameters and the cut of the texts).
std::span<const TOrdreAbstrait> OrdresAbstraitsMatieres();

// What the subjects ask of kinds not built here, installed per base (none: nil).
// The GEP subjects: a subject read from a base before 11.00 that named a GEP subject gets
// the subject–GEP-subject relation when that GEP subject exists (its stored value, code and
// matricule as the old record held them), once every table is read; an error result joins
// the read's errors.
struct IMatieresGEP {
  virtual ~IMatieresGEP() = default;
  [[nodiscard]] virtual TResultat* LierMatiereGEPAncienne(std::uint32_t matiere, std::uint32_t matiereGEP,
                                                         std::string_view code, std::string_view matricule) = 0;
};
// The disciplines' texts: code and label of a discipline, joined by a space.
struct IDisciplinesMatieres {
  virtual ~IDisciplinesMatieres() = default;
  virtual std::string CodeEtLibelle(std::uint32_t discipline) = 0;
};
// The steps of a subject's deletion (numbered 1 to 21, in their order) on kinds built
// elsewhere: each step is offered first to what is installed, which runs it on the records
// that name the subject, in the deleting order's mode and transaction, and answers true (a
// refusal raised through LeverErreurParCode refuses the deletion), or answers false and leaves
// it to the step's own row (the referring kind's array order by its names, nothing when the
// base has no such table).
struct IEtapesSuppressionMatiere {
  virtual ~IEtapesSuppressionMatiere() = default;
  virtual bool Executer(TOrdreDBReseauModal* ordre, std::uint32_t etape, std::uint32_t matiere) = 0;
};
// The program's steps of a subject's deletion: each step's own row (the precisions and the
// courses given the no-subject article, then the referring kinds' array orders); true for a
// step from 1 to 21, false for any other. Run for every step that nothing installed has run.
class TEtapesSuppressionMatiereBase final : public IEtapesSuppressionMatiere {
 public:
  bool Executer(TOrdreDBReseauModal* ordre, std::uint32_t etape, std::uint32_t matiere) override;
};
struct TServicesMatieres {
  IMatieresGEP* MatieresGEP = nullptr;               // not owned
  IDisciplinesMatieres* Disciplines = nullptr;       // not owned
  IEtapesSuppressionMatiere* EtapesSuppression = nullptr;  // not owned
  // The base's setting of the headcount of a reduced group: a new subject's EffectifParGroupe.
  std::uint32_t EffectifParGroupeDefaut = 0;
};
TServicesMatieres& ServicesMatieres(TContexteApplication& contexte, std::int32_t numeroBase);

class TMatiere {
 public:
  static TNetGenre* Table(TNetBase* base);
  // The empty discipline, given to new subjects (the course services' DisciplineVide).
  static std::uint32_t DisciplineParDefaut(TNetBase* base);
  // A new record: colour 12632256, sort value 2147483649, the empty discipline, the base's
  // headcount per group, the rest zero.
  static void InitialiserArticle(TNetBase* base, TypeMatiere& article);
  static bool EstVide(const TypeMatiere& article);
  // On the table's current record.
  static bool EstVideCourante(TNetBase* base);
  static std::string CodeCourant(TNetBase* base);
  static std::string GetLibelleCourant(TNetBase* base);
  static std::string EffectifParGroupeCourantTexte(TNetBase* base);  // "-" when 0
  static std::string DisciplineCouranteTexte(TNetBase* base);
  // Move the table to the record; false (position kept) when there is none.
  static bool ChercherVide(TNetBase* base);
  static bool ChercherIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherLibelleEtCode(TNetBase* base, std::string_view libelle, std::string_view code);
  static bool ChercherCode(TNetBase* base, std::string_view code);
  // The subject whose label is exactly that text (searched with an empty code).
  static bool ChercherLibelle(TNetBase* base, std::string_view libelle);
  static std::uint32_t NumeroVide(TNetBase* base);  // 0 when missing
  static std::uint32_t NumeroDeLibelleEtCode(TNetBase* base, std::string_view libelle, std::string_view code);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t matiere);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // Its position in label order (index 3); 0 when missing.
  static std::uint32_t RangLibelle(TNetBase* base, std::uint32_t matiere);
  static std::uint32_t TailleArticles(std::uint32_t nombre) { return nombre * sizeof(TypeMatiere); }
  static std::uint32_t GetCouleur(TNetBase* base, std::uint32_t matiere);  // 12632256 when missing
  static std::uint32_t NombreArticles(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t matiere);
  static bool Lire(TNetBase* base, std::uint32_t matiere, TypeMatiere& article);
  static std::string GetCode(TNetBase* base, std::uint32_t matiere);
  static std::string LibelleDe(TNetBase* base, std::uint32_t matiere);
  // Visits the subjects in the order of the index until the visitor answers true (a
  // snapshot of the numbers); true when it did.
  static bool PourChaque(TNetBase* base, std::int32_t index,
                         const std::function<bool(std::uint32_t, const TypeMatiere&)>& visiteur);
  static bool PourChaqueDeDiscipline(TNetBase* base, std::uint32_t discipline,
                                     const std::function<bool(std::uint32_t, const TypeMatiere&)>& visiteur);
  static std::vector<std::uint32_t> MatieresDeDiscipline(TNetBase* base, std::uint32_t discipline);
  // The text dump of subject N, or "%*sMatière N°%d inconnu".
  static std::string DecrireArticle(TNetBase* base, std::uint32_t matiere, std::uint32_t champs = ~0u,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0,
                                    std::int32_t profondeur = 0, bool parIdent = false);
};

// The orders' own work (defined with the deletion's steps): the deletion of a subject and
// its steps, every subject's deletion, the headcount and the discipline carried to the
// forecast records.
TResultat* TraiterSupprimerMatiere(TOrdreDBReseauModal* ordre);
TResultat* TraiterSupprimerToutesLesMatieres(TOrdreDBReseauModal* ordre);
TResultat* TraiterModifierEffectifParGroupeMatiere(TOrdreDBReseauModal* ordre);
TResultat* TraiterModifierDisciplineMatiere(TOrdreDBReseauModal* ordre);

// Registers the kind (module start).
void InitialiserMatieres();

}  // namespace brevanor
