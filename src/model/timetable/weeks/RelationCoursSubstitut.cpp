/*
 * Stores, checks, merges and queries the records that tie a substitution course to a normal course
 * on a set of weeks. Queries open a cursor on index 3 or 4 of the table and hand back record
 * numbers, which are then read one by one; 0 stands for no record throughout. Changes made through
 * the helper functions run as orders, whose Traiter does the checks and the table writes.
 * Declaring the table on a base also installs an adapter there, which answers the week-by-week
 * layer with these same queries and orders.
 */
#include "model/timetable/weeks/RelationCoursSubstitut.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

using TRCS = TypeRelationCoursSubstitut;


// The order of the entries counts: the rcsCh positions below index this array. The numbers 0, 4, 8
// and 12 are offsets in the network record, apart from the offsets in memory; the weeks run from
// 12 to the 20 bytes declared as TailleReseau.
constexpr std::array rcsChamps{
    ChampEntier("Ident", offsetof(TRCS, Ident), 0),
    ChampReference("CoursNormal", offsetof(TRCS, CoursNormal), 4, "COURS", "Cours normal invalide", 11, true),
    ChampReference("CoursSubstitut", offsetof(TRCS, CoursSubstitut), 8, "COURS", "Cours substitut invalide", 11, true),
    ChampSemaines("Domaine", offsetof(TRCS, Domaine), 12),
};
// Positions in rcsChamps, Ident being 0. A field inserted before the last one shifts them, and
// with them the keys, verifiers and dump.
enum : std::uint8_t { rcsChNormal = 1, rcsChSubstitut = 2, rcsChDomaine = 3 };
constexpr std::array<std::uint8_t, 2> rcsCle3{rcsChNormal, rcsChSubstitut};
constexpr std::array<std::uint8_t, 2> rcsCle4{rcsChSubstitut, rcsChNormal};
// Index 3 groups the links by normal course and serves the pair lookup and the walk over a
// course's links; index 4 groups them by substitution course for the search the other way.
constexpr std::array rcsIndex{TIndexGenre{3, rcsCle3, true}, TIndexGenre{4, rcsCle4, false}};
constexpr std::array rcsDump{TElementDump{"Cours = %d;", rcsChNormal}, TElementDump{"Cours = %d;", rcsChSubstitut},
                             TElementDump{"Domaine = %s;", rcsChDomaine}};

// Also gives nil for a table without a cursor, so callers have a single test to make before
// passing Curseur() on to TypeQo.
TNetGenre* rcsTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationCoursSubstitut.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The normal course exists and may carry a cancellation on the link's weeks: normal teaching,
// not a father, placed, its weeks holding the link's.
bool rcsNormalCorrect(TNetGenre* table, const void* article) {
  const auto* r = static_cast<const TRCS*>(article);
  TypeCours c;
  if (!TCours::Lire(table->GetBase(), r->CoursNormal, c)) return false;
  // The weeks are tested by difference: a link on weeks 5 and 6 for a course on 5 and 7 leaves
  // week 6, so it is incorrect. The range test on Etat relies on the order of the EC_ values.
  return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursPere && c.Etat >= EC_Impose &&
         c.Etat <= EC_Pose && (r->Domaine - c.DomaineCours).EstVide();
}
// The substitution course exists with the status of a replacement, a cancelled course or a
// study hall.
bool rcsSubstitutCorrect(TNetGenre* table, const void* article) {
  const auto* r = static_cast<const TRCS*>(article);
  TypeCours c;
  return TCours::Lire(table->GetBase(), r->CoursSubstitut, c) &&
         (c.StatutCours == SC_Remplacement || c.StatutCours == SC_Annule || c.StatutCours == SC_Permanence);
}

// Nothing repairs a wrong link: it is deleted.
void rcsSupprimer(TNetGenre* table, std::uint32_t numero) { Liberer(table->Detruire(numero)); }
// Each end of the link has its own verifier, and both correct by rcsSupprimer, so one bad end is
// enough to lose the whole record.
constexpr std::array rcsVerif{
    TVerificateurGenre{.Champ = rcsChNormal,
                       .Message = "NumeroCoursNormal",
                       .SupprimerSiIncurable = true,
                       .Correct = &rcsNormalCorrect,
                       .Entete = "NumeroCoursNormal incorrect pour le RelationCoursSubstitut ",
                       .Corriger = &rcsSupprimer,
                       .CorrectionParSuppression = true},
    TVerificateurGenre{.Champ = rcsChSubstitut,
                       .Message = "NumeroCoursSubstitut",
                       .SupprimerSiIncurable = true,
                       .Correct = &rcsSubstitutCorrect,
                       .Entete = "NumeroCoursSubstitut incorrect pour le RelationCoursSubstitut ",
                       .Corriger = &rcsSupprimer,
                       .CorrectionParSuppression = true},
};

// A merged link names the two courses the merge copied, on its weeks in this base's school
// year; one whose course was not copied, or whose weeks fall outside the year, is dropped, and
// one already there is kept.
TResultat* rcsFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Works on a copy, since the course numbers and weeks are rewritten below for the receiving base
  // and the source record must stay as it is.
  TRCS r;
  std::memcpy(&r, source, sizeof r);
  TNetBase* destination = table->GetBase();
  // Emptiness is tested after the shift, because weeks can be lost by moving them; the creation
  // order would refuse an empty set.
  if (!TraduireCoursFusion(parametres, r.CoursNormal) || !TraduireCoursFusion(parametres, r.CoursSubstitut) ||
      !DecalerDomaineFusion(parametres, r.Domaine) || r.Domaine.EstVide())
    return nullptr;
  // Must come after the translation: the pair is looked up in the receiving base, where the
  // source's numbers mean nothing.
  if (ExisteRelationCoursSubstitut(destination, r.CoursNormal, r.CoursSubstitut) != 0) return nullptr;
  // The result is released whether or not it is an error, so a refused link does not stop the
  // merge.
  Liberer(CreerRelationCoursSubstitut(destination, r.CoursNormal, r.CoursSubstitut, r.Domaine));
  return nullptr;
}

// Visits records from the key onwards in index order until the visitor returns false. Nothing here
// stops at the end of the key's group: each visitor must compare the course itself and end the
// walk.
template <class V>
void rcsParcourir(TNetGenre* t, std::int32_t index, const TRCS& cle, V&& visite) {
  if (t == nullptr) return;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article))
    if (!visite(*static_cast<const TRCS*>(article), curseur.Numero)) break;
}

// The base's links as the week-by-week layer asks them.
class TLiensSubstitutBase : public ILiensSubstitut {
 public:
  explicit TLiensSubstitutBase(TNetBase* base) : Base(base) {}

  // The queries below go through RelationDuSubstitut, so when several links name the course, the
  // first in index 4 decides.
  bool EstSubstitut(std::uint32_t cours) override { return RelationDuSubstitut(Base, cours) != 0; }
  std::uint32_t CoursNormalDuSubstitut(std::uint32_t substitut) override {
    TRCS r;
    // An unlinked course gives relation 0, which the read refuses, hence the result 0 without a
    // separate test.
    return LireRelationCoursSubstitut(Base, RelationDuSubstitut(Base, substitut), r) ? r.CoursNormal : 0;
  }
  TypeDomaineHebdomadaire DomaineDuLien(std::uint32_t substitut) override {
    TRCS r;
    return LireRelationCoursSubstitut(Base, RelationDuSubstitut(Base, substitut), r) ? r.Domaine
                                                                                     : TypeDomaineHebdomadaire{};
  }
  void PourChaqueSubstitut(
      std::uint32_t normal, const TypeDomaineHebdomadaire& domaine,
      const std::function<bool(std::uint32_t substitut, const TypeDomaineHebdomadaire& domaineLien)>& routine) override {
    // The numbers are collected before the first call, so the routine may change or delete links
    // without disturbing an open cursor. Each link is reread just before its turn.
    for (std::uint32_t n : RelationsDuCoursSurDomaine(Base, normal, domaine)) {
      TRCS r;
      if (!LireRelationCoursSubstitut(Base, n, r)) continue;  // deleted by an earlier call
      // Passes the link's whole weeks, not only the part that meets those asked: a link on 3 to 6
      // asked for week 4 is reported with 3 to 6.
      if (!routine(r.CoursSubstitut, r.Domaine)) return;
    }
  }
  // Gives one entry per link, so a course named by two links appears twice.
  std::vector<std::uint32_t> TousLesSubstituts() override {
    std::vector<std::uint32_t> substituts;
    TNetGenre* t = rcsTable(Base);
    if (t == nullptr) return substituts;
    TypeCurseurQo curseur;
    TypeQo::OuvrirCurseurAuDebut(curseur, t->Curseur(), 0);
    const void* article = nullptr;
    while (TypeQo::CurseurArticle(curseur, article))
      substituts.push_back(static_cast<const TRCS*>(article)->CoursSubstitut);
    return substituts;
  }
  TResultat* Lier(std::uint32_t normal, std::uint32_t substitut, const TypeDomaineHebdomadaire& domaine) override {
    return CreerRelationCoursSubstitut(Base, normal, substitut, domaine);
  }
  TResultat* ModifierDomaineLien(std::uint32_t substitut, const TypeDomaineHebdomadaire& domaine) override {
    // A course without a link is not an error: nil is returned, as on success. Empty weeks delete
    // the link, through the order.
    const std::uint32_t relation = RelationDuSubstitut(Base, substitut);
    return relation != 0 ? ModifierDomaineRelationCoursSubstitut(Base, relation, domaine) : nullptr;
  }
  // The weeks of the course's cancellations, as the base's absences keep them.
  TypeDomaineHebdomadaire DomaineModifieCours(std::uint32_t normal) override {
    // Looks the absences up on each call, so a service installed after this object is still found;
    // without one the result is empty. Every cause counts, temporary cancellations included.
    // Course 0 must not be passed for "none", since Annulations(0) returns the cancellations of
    // all courses.
    TypeDomaineHebdomadaire semaines;
    if (Base == nullptr || Base->Contexte() == nullptr) return semaines;
    IAbsencesParSemaine* absences =
        TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero()).Services().Absences;
    if (absences == nullptr) return semaines;
    for (const TAnnulationCours& a : absences->Annulations(normal)) semaines = semaines | a.Domaine;
    return semaines;
  }

 private:
  // Not owned; the adapter is itself kept under this base's number.
  TNetBase* Base;
};

using TExtensionLiens = TEtatsParBase<std::unique_ptr<TLiensSubstitutBase>>;
// Only its address matters, as the key of this extension in the context.
const char cleExtensionLiens = 0;

void rcsApresDeclaration(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& liens = TExtensionLiens::Obtenir(contexte, &cleExtensionLiens, base->GetNumero());
  // Declaring the table again for the same base number destroys the previous adapter, so the plain
  // pointer in the services must be set again just after.
  liens = std::make_unique<TLiensSubstitutBase>(base);
  // The extension keeps ownership; the services only borrow the pointer.
  ServicesSubstituts(contexte, base->GetNumero()).Liens = liens.get();
}

}  // namespace

// Ties the tables above into one descriptor. Being constinit, it is built at compile time and can
// be used from other units' initialisers without depending on their order.
constinit const TGenreTable GenreRelationCoursSubstitut{
    .Nom = "RELATIONCOURSSUBSTITUT",
    .ClasseTable = "TNetRelationCoursSubstitut",
    .Module = ModuleRelationCoursSubstitut,
    .TailleMemoire = sizeof(TRCS),
    .TailleReseau = 20,
    .Champs = rcsChamps,
    .Index = rcsIndex,
    .Verificateurs = rcsVerif,
    .Dump = rcsDump,
    .ApresDeclaration = &rcsApresDeclaration,
    .Fusionner = &rcsFusionner,
};

// Unlike rcsTable, may return a table that has no cursor.
TNetGenre* TableRelationCoursSubstitut(TNetBase* base) { return TableDuGenre(base, GenreRelationCoursSubstitut.Nom); }

std::uint32_t ExisteRelationCoursSubstitut(TNetBase* base, std::uint32_t normal, std::uint32_t substitut) {
  TNetGenre* t = rcsTable(base);
  if (t == nullptr) return 0;
  TRCS cle;
  cle.CoursNormal = normal;
  cle.CoursSubstitut = substitut;
  return t->ChercherCle(3, &cle);
}

// Looks at one record only: the visitor returns false at once. The comparison is needed because
// the cursor may land on a later course: with links for courses 40 and 45, a search for 42 that
// lands on 45 must give 0.
std::uint32_t RelationDuSubstitut(TNetBase* base, std::uint32_t substitut) {
  if (substitut == 0) return 0;
  TRCS cle;
  cle.CoursSubstitut = substitut;
  std::uint32_t trouve = 0;
  rcsParcourir(rcsTable(base), 4, cle, [&](const TRCS& r, std::uint32_t numero) {
    if (r.CoursSubstitut == substitut) trouve = numero;
    return false;
  });
  return trouve;
}

// Refuses relation 0 itself, so the result of a search can be passed in directly.
bool LireRelationCoursSubstitut(TNetBase* base, std::uint32_t relation, TypeRelationCoursSubstitut& sortie) {
  TNetGenre* t = rcsTable(base);
  return t != nullptr && relation != 0 && TypeQo::LireArticle(t->Curseur(), relation, &sortie);
}

// Index 3 keeps a course's links together, so the walk ends at the first record of another course.
// A link on weeks 3 and 4 is kept when 4 and 5 are asked, as week 4 is common; empty weeks asked
// match nothing.
std::vector<std::uint32_t> RelationsDuCoursSurDomaine(TNetBase* base, std::uint32_t normal,
                                                      const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> relations;
  TRCS cle;
  cle.CoursNormal = normal;
  rcsParcourir(rcsTable(base), 3, cle, [&](const TRCS& r, std::uint32_t numero) {
    if (r.CoursNormal != normal) return false;
    if (!(r.Domaine & semaines).EstVide()) relations.push_back(numero);
    return true;
  });
  return relations;
}

namespace {


}  // namespace

TypeDomaineHebdomadaire DomaineSubstitueDuCours(TNetBase* base, std::uint32_t normal) {
  TypeDomaineHebdomadaire d;
  for (std::uint32_t n : RelationsDuCoursSurDomaine(base, normal, TypeDomaineHebdomadaire::AnneeEntiere())) {
    TypeRelationCoursSubstitut r;
    if (LireRelationCoursSubstitut(base, n, r)) d = d | r.Domaine;
  }
  return d;
}

bool EstSubstitutOrphelin(TNetBase* base, std::uint32_t cours) {
  const std::uint8_t statut = TCours::GetStatut(base, cours);
  // The existence test comes first, so a status obtained for a missing course is never relied on.
  return TCours::Existe(base, cours) && (statut == SC_Remplacement || statut == SC_Annule || statut == SC_Permanence) &&
         RelationDuSubstitut(base, cours) == 0;
}

// Example: a normal course on weeks 1 to 10 has substitutes A on 3 to 4 and B on 6. Asked for 4 to
// 12, the weeks used are 4 to 10 and the family is the course, A and B. Asked from A for 1 to 3,
// only week 3 is used and B is left out. Asked for week 20, which meets nothing, the course's full
// 1 to 10 is used.
TFamilleCours CoursNormalEtSubstituts(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TFamilleCours famille;
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return famille;
  std::uint32_t normal = cours;
  TypeDomaineHebdomadaire domaine = c.DomaineCours;
  bool orphelin = false;
  if (c.StatutCours == SC_Remplacement || c.StatutCours == SC_Annule || c.StatutCours == SC_Permanence) {
    TypeRelationCoursSubstitut r;
    if (LireRelationCoursSubstitut(base, RelationDuSubstitut(base, cours), r)) {
      normal = r.CoursNormal;
      domaine = r.Domaine;
    } else {
      orphelin = true;
    }
  } else if (c.StatutCours != SC_EnseignementNormal) {
    // Any other status gives an empty family with empty weeks, the same answer as for a course
    // that cannot be read.
    return famille;
  }
  if (!(semaines & domaine).EstVide()) domaine = semaines & domaine;
  famille.Domaine = domaine;
  famille.Cours.push_back(normal);
  // Here normal still holds the orphan's own number, so there is no normal course whose links
  // could be searched.
  if (orphelin) return famille;
  for (std::uint32_t n : RelationsDuCoursSurDomaine(base, normal, domaine)) {
    TypeRelationCoursSubstitut r;
    if (LireRelationCoursSubstitut(base, n, r) &&
        std::find(famille.Cours.begin(), famille.Cours.end(), r.CoursSubstitut) == famille.Cours.end())
      famille.Cours.push_back(r.CoursSubstitut);
  }
  return famille;
}

BV_DEFINIR_CLASSE(TOrdreCreerRelationCoursSubstitut, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreModifierDomaineRelationCoursSubstitut, TOrdreEmploiDuTemps)

TResultat* TOrdreCreerRelationCoursSubstitut::Traiter() {
  // Reset first, so an order that fails does not show the number of an earlier run.
  RelationCreee = 0;
  TNetBase* base = NetBase();
  TNetGenre* t = rcsTable(base);
  // Has to precede the pair test below, which also answers 0 when there is no table.
  if (t == nullptr) return Creer<TErreurArgumentsInvalides>();
  if (!TCours::Existe(base, CoursNormal) || !TCours::Existe(base, CoursSubstitut))
    return Creer<TErreurArticleInexistant>();
  if (Domaine.EstVide()) return Creer<TErreurArgumentsInvalides>();
  if (ExisteRelationCoursSubstitut(base, CoursNormal, CoursSubstitut) != 0)
    return Creer<TErreurCreation>(TableAccesRelationCoursSubstitut, 106u);
  TPositionGardee position(t);
  TRCS r;
  r.CoursNormal = CoursNormal;
  r.CoursSubstitut = CoursSubstitut;
  r.Domaine = Domaine;
  std::uint32_t numero = 0;
  if (TErreur* e = t->Creer(&r, numero))
    return Creer<TErreurCreation>(TableAccesRelationCoursSubstitut, static_cast<TResultat*>(e));
  RelationCreee = numero;
  return nullptr;
}

void TOrdreCreerRelationCoursSubstitut::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), CoursNormal));
  (void)f->EcrireCardinal(TCours::GetIdent(NetBase(), CoursSubstitut));
  fluxemploidutemps::EcrireDomaine(f, Domaine);
}

void TOrdreCreerRelationCoursSubstitut::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  CoursNormal = TCours::NumeroDIdent(NetBase(), fluxemploidutemps::LireCardinal(f));
  CoursSubstitut = TCours::NumeroDIdent(NetBase(), fluxemploidutemps::LireCardinal(f));
  fluxemploidutemps::LireDomaine(f, Domaine);
}

void TOrdreCreerRelationCoursSubstitut::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  (void)f->EcrireCardinal(TNetQo::IdentDeNumeroDe(rcsTable(NetBase()), RelationCreee));
}

void TOrdreCreerRelationCoursSubstitut::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  // Turns the ident back into a number of this side's table, so RelationCreee can be used here
  // like one created locally.
  RelationCreee = TNetQo::NumeroDIdentDe(rcsTable(NetBase()), fluxemploidutemps::LireCardinal(f));
}

TResultat* TOrdreModifierDomaineRelationCoursSubstitut::Traiter() {
  TNetGenre* t = rcsTable(NetBase());
  if (t == nullptr) return Creer<TErreurArgumentsInvalides>();
  TPositionGardee position(t);
  for (std::uint32_t relation : Relations) {
    // The full record is read so that Modifier writes back the courses and ident unchanged. A
    // number listed twice fails on its second turn if the first one deleted the link.
    TRCS r;
    if (!LireRelationCoursSubstitut(NetBase(), relation, r)) return Creer<TErreurArticleInexistant>();
    // The removal is applied before the addition, so a week in both sets stays: 3, 4, 5 less 4, 5
    // plus 5, 9 gives 3, 5, 9.
    r.Domaine = DomaineAjout | (r.Domaine - DomaineRetrait);
    if (r.Domaine.EstVide()) {
      if (TErreur* e = t->Detruire(relation))
        return Creer<TErreurSuppression>(TableAccesRelationCoursSubstitut, static_cast<TResultat*>(e));
    } else if (TErreur* e = t->Modifier(relation, &r)) {
      return Creer<TErreurModification>(TableAccesRelationCoursSubstitut, static_cast<TResultat*>(e));
    }
  }
  return nullptr;
}

void TOrdreModifierDomaineRelationCoursSubstitut::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  fluxemploidutemps::EcrireIdents(f, rcsTable(NetBase()), Relations);
  // The added weeks go first, the reverse of the constructor's parameters. Both have the same
  // type, so a swap would compile unnoticed.
  fluxemploidutemps::EcrireDomaine(f, DomaineAjout);
  fluxemploidutemps::EcrireDomaine(f, DomaineRetrait);
}

void TOrdreModifierDomaineRelationCoursSubstitut::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  fluxemploidutemps::LireIdents(f, rcsTable(NetBase()), Relations);
  fluxemploidutemps::LireDomaine(f, DomaineAjout);
  fluxemploidutemps::LireDomaine(f, DomaineRetrait);
}

TResultat* CreerRelationCoursSubstitut(TNetBase* base, std::uint32_t normal, std::uint32_t substitut,
                                       const TypeDomaineHebdomadaire& semaines, std::uint32_t* relation) {
  // Cleared before any test, so the caller reads 0 after every failure.
  if (relation != nullptr) *relation = 0;
  if (base == nullptr || base->Contexte() == nullptr) return Creer<TErreurArgumentsInvalides>();
  TPossede<TOrdreCreerRelationCoursSubstitut> ordre = CreerPossede<TOrdreCreerRelationCoursSubstitut>(
      base->Contexte(), static_cast<std::uint32_t>(base->GetNumero()), normal, substitut, semaines);
  TResultat* r = ordre->Executer();
  // A result that is not an error is released and turned into nil, so a non-nil return always
  // means an error, which the caller must release.
  if (r != nullptr && !r->EstErreur()) {
    Liberer(r);
    r = nullptr;
  }
  // Read from the order after it ran, which is why the order is held in ordre until the end.
  if (r == nullptr && relation != nullptr) *relation = ordre->RelationCreee;
  return r;
}

TResultat* ModifierDomaineRelationCoursSubstitut(TNetBase* base, std::uint32_t relation,
                                                 const TypeDomaineHebdomadaire& semaines) {
  if (base == nullptr || base->Contexte() == nullptr) return Creer<TErreurArgumentsInvalides>();
  // Replaces the weeks by taking off the whole year and adding the new ones: a link on 3 to 5 set
  // to 8 becomes empty, then 8. With empty weeks nothing is left and the order deletes the link.
  TPossede<TOrdreModifierDomaineRelationCoursSubstitut> ordre =
      CreerPossede<TOrdreModifierDomaineRelationCoursSubstitut>(
          base->Contexte(), static_cast<std::uint32_t>(base->GetNumero()), std::vector<std::uint32_t>{relation},
          TypeDomaineHebdomadaire::AnneeEntiere(), semaines);
  TResultat* r = ordre->Executer();
  if (r != nullptr && !r->EstErreur()) {
    Liberer(r);
    r = nullptr;
  }
  return r;
}

void InitialiserRelationCoursSubstitut() { (void)EnregistrerGenre(GenreRelationCoursSubstitut); }

void InitialiserOrdresRelationCoursSubstitut() {
  EnregistrerClasse(TOrdreModifierDomaineRelationCoursSubstitut::ClasseStatique());
}

}  // namespace brevanor
