// The subject-constraint kind: its declaration (fields, indexes, checks, dump items, order
// rows) and the kind's own Traiter of its orders: twins, catalogue, incoherent kinds.
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "engine/constraints/subjects/SourceMatieresClasses.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Defined with the accessors.
TResultat* FusionnerContrainteMatiereClasse(TNetGenre* table, void* source, TNetParametresFusion* parametres);
std::string TexteMaxHeuresDumpContrainte(TNetGenre* table, const void* article);

namespace {

using TCMC = TypeContrainteMatiereClasse;
using F = FormeOrdre;

// These values are positions in cmcChamps, so both must keep the same order. The index keys, the
// checks, the dump and the order rows below name their fields by them.
enum : std::uint8_t { cmcIdent, cmcClasse, cmcMatiere1, cmcMatiere2, cmcIncompatibilite, cmcMaxHeures };

// The three names are used both as rows of cmcOrdres and to build nested orders; the array
// deletion is also the cascade named by the reference fields. One constant for each keeps those
// uses in step.
constexpr const char* cmcSuppressionTableau = "TOrdreSupprimerTableauDeContraintesMatiereClasse";
constexpr const char* cmcSuppression = "TOrdreSupprimerContrainteMatiereClasse";
constexpr const char* cmcCreation = "TOrdreCreerContrainteMatiereClasse";

// The numbers after the offsets are places in the network record: 0, 4, 8, 12, 16, then 20 for a
// four-byte maximum, which gives the 24 of TailleReseauContrainteMatiereClasse. They are unrelated
// to the memory offsets, where Position comes first. The class is a plain reference because 0
// marks the catalogue, while both subjects are mandatory.
constexpr std::array cmcChamps{
    ChampEntier("Ident", offsetof(TCMC, Ident), 0),
    EnCascade(ChampReference("NumeroClasse", offsetof(TCMC, NumeroClasse), 4, "CLASSE",
                             "Classe référencée inexistante", 54),
              cmcSuppressionTableau),
    EnCascade(ChampReferenceObligatoire("NumeroMatiere1", offsetof(TCMC, NumeroMatiere1), 8, "MATIERE",
                                        "Matière inexistante", 27),
              cmcSuppressionTableau),
    EnCascade(ChampReferenceObligatoire("NumeroMatiere2", offsetof(TCMC, NumeroMatiere2), 12, "MATIERE",
                                        "Matière inexistante", 27),
              cmcSuppressionTableau),
    ChampEntier("_Incompatibilite", offsetof(TCMC, Incompatibilite), 16, 1),
    ChampEntier("MaxHeures", offsetof(TCMC, MaxHeures), 20),
};
// The kind is part of the unique key, so one class and ordered pair may hold several records of
// different kinds at once. That is why cmcCreer has to look up and remove the incoherent ones
// itself: the index would not refuse them.
constexpr std::array<std::uint8_t, 4> cmcCle3{cmcClasse, cmcMatiere1, cmcMatiere2, cmcIncompatibilite};
constexpr std::array<std::uint8_t, 3> cmcCle4{cmcMatiere1, cmcMatiere2, cmcClasse};
constexpr std::array<std::uint8_t, 3> cmcCle5{cmcClasse, cmcMatiere2, cmcIncompatibilite};
// The first value is the index number by which the table is searched, not the position in this
// array; true marks the unique one.
constexpr std::array cmcIndex{TIndexGenre{3, cmcCle3, true}, TIndexGenre{4, cmcCle4, false},
                              TIndexGenre{5, cmcCle5, false}};

// The cast is unchecked: the pointer must be a record of this kind in its memory layout.
const TCMC& cmcArticle(const void* a) { return *static_cast<const TCMC*>(a); }

TNetGenre* cmcTable(TOrdreDBReseauModal* o) { return dynamic_cast<TNetGenre*>(o->Table()); }

// ---------------------------------------------------------------------------
// Checks

bool cmcClasseNonVide(TNetGenre* t, const void* a) {
  const std::uint32_t c = cmcArticle(a).NumeroClasse;
  // Class 0 is let through before the comparison, since it marks a catalogue record and names no
  // class at all.
  return c == 0 || c != TAccesClasses::NumeroVide(t->GetBase());
}
bool cmcClasseExiste(TNetGenre* t, const void* a) {
  const std::uint32_t c = cmcArticle(a).NumeroClasse;
  return c == 0 || TAccesClasses::Existe(t->GetBase(), c);
}
bool cmcMatiereValide(TNetBase* base, std::uint32_t m) {
  // Unlike the class, a subject may not be 0, and the empty subject is refused even though it
  // exists in its table.
  return m != 0 && TMatiere::Existe(base, m) && m != TMatiere::NumeroVide(base);
}
bool cmcMatiere1Valide(TNetGenre* t, const void* a) { return cmcMatiereValide(t->GetBase(), cmcArticle(a).NumeroMatiere1); }
bool cmcMatiere2Valide(TNetGenre* t, const void* a) { return cmcMatiereValide(t->GetBase(), cmcArticle(a).NumeroMatiere2); }

// The twin exists, with the same maximum for the kinds that count hours.
bool cmcSymetrieCorrecte(TNetGenre* t, const void* a) {
  const TCMC& c = cmcArticle(a);
  // These two cases are stored once. Looking for a twin would report every succession without a
  // reverse record as wrong, and a subject paired with itself would just find its own record.
  if (c.NumeroMatiere1 == c.NumeroMatiere2 || c.Incompatibilite == IncompatibiliteSuccession) return true;
  TCMC jumeau;
  // The key is the record's own with the two subjects swapped; class and kind stay the same.
  const std::uint32_t n =
      TContrainteMatiereClasse::Numero(t->GetBase(), c.NumeroClasse, c.NumeroMatiere2, c.NumeroMatiere1, c.Incompatibilite);
  if (n == 0 || !TContrainteMatiereClasse::Lire(t->GetBase(), n, jumeau)) return false;
  // Kinds 0 to 2 pass whatever the maxima, and from 4 on they must match. For example (class 12,
  // 5, 8, kind 4) with maximum 3 fails if its twin (12, 8, 5, 4) holds 2, whereas the same two
  // maxima under kind 1 pass. Kind 6 is compared too.
  return c.Incompatibilite < 4 || jumeau.MaxHeures == c.MaxHeures;
}

// A wrong record goes with its twin.
void cmcCorriger(TNetGenre* table, std::uint32_t) {
  // The deletion acts on the table's current record, the number received being unused, so the
  // record being corrected must be current when this is called. The result is handed out to this
  // function, which releases it below; a failure is not reported further.
  TResultatParCode* r = nullptr;
  (void)TContrainteMatiereClasse::Supprimer(table->GetBase(), false, &r, 0);
  Liberer(r);
}

// Each check shares the same correction and is flagged as correcting by deletion, so whoever runs
// the checks knows that the record may be gone afterwards. The macro exists for this table alone
// and is undefined right after it.
#define BV_CMC_VERIF(champ, correct, entete)                                                           \
  TVerificateurGenre {                                                                                 \
    .Champ = champ, .Correct = correct, .Entete = entete, .Corriger = &cmcCorriger,                    \
    .CorrectionParSuppression = true                                                                   \
  }
constexpr std::array cmcVerificateurs{
    BV_CMC_VERIF(cmcClasse, &cmcClasseNonVide,
                 "NumeroClasse incorrecte (Classe par défaut) pour la ContrainteMatiereClasse "),
    BV_CMC_VERIF(cmcClasse, &cmcClasseExiste, "NumeroClasse incorrect pour la ContrainteMatiereClasse "),
    BV_CMC_VERIF(cmcMatiere1, &cmcMatiere1Valide, "NumeroMatiere1 incorrect pour le ContrainteMatiereClasse "),
    BV_CMC_VERIF(cmcMatiere2, &cmcMatiere2Valide, "NumeroMatiere2 incorrect pour le ContrainteMatiereClasse "),
    BV_CMC_VERIF(cmcIncompatibilite, &cmcSymetrieCorrecte, "Contrainte symétrique incorrect pour le ContrainteMatiereClasse "),
};
#undef BV_CMC_VERIF

// Adapts the accessor to the signature the dump expects for a field's text; kinds go from 0 to 6,
// so narrowing to a byte loses nothing.
std::string cmcTexteIncompatibilite(std::uint32_t k) {
  return TContrainteMatiereClasse::TexteIncompatibilite(static_cast<std::uint8_t>(k));
}

// The kind's text depends on its value alone, hence Texte; the maximum goes through TexteArticle,
// which receives the table and the whole record.
constexpr std::array cmcDump{
    TElementDump{.Format = "Classe = %d;", .Champ = cmcClasse, .ChampsImbriques = 0},
    TElementDump{.Format = "Matiere1 = %d;", .Champ = cmcMatiere1, .ChampsImbriques = 0},
    TElementDump{.Format = "Matiere2 = %d;", .Champ = cmcMatiere2, .ChampsImbriques = 0},
    TElementDump{.Format = "Incompatibilite = '%s';", .Champ = cmcIncompatibilite, .Texte = &cmcTexteIncompatibilite},
    TElementDump{.Format = "MaxHeures = %s;", .Champ = cmcMaxHeures, .TexteArticle = &TexteMaxHeuresDumpContrainte},
};

// Assigning a fresh value resets all the fields, so a reused model keeps nothing of its former
// content and starts with kind 6.
void cmcInitialiserModele(TOrdreDBReseauModal*, void* modele) { *static_cast<TCMC*>(modele) = TCMC{}; }

// ---------------------------------------------------------------------------
// The keys being created by the creations from parameters now running on a base: a twin or
// a catalogue record being made up the chain stands as made, so that a check-only creation
// (which makes nothing) does not ask again for the record that asked for it.

using TCleCMC = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t>;
using TCreationsCMCEtat = TEtatsParBase<std::vector<TCleCMC>>;
// Its address, not its value, identifies this state within the context, so the constant must stay
// a single object.
const char cmcCreationsCle = 0;

std::vector<TCleCMC>* cmcEnCours(TNetBase* base) {
  // Without a base or a context there is no list to keep; callers then get null and rely on the
  // table alone.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return &TCreationsCMCEtat::Obtenir(*base->Contexte(), &cmcCreationsCle, base->GetNumero());
}

// Scope guard around one creation: the key is listed on entry and taken off on exit, also when an
// error is raised in between. Nested creations end in the reverse order of their start, so
// removing the last entry removes this guard's own key. Copying is forbidden because a copy would
// remove a second one.
class TCreationCMCEnCours {
 public:
  TCreationCMCEnCours(TNetBase* base, const TCleCMC& cle) : Liste(cmcEnCours(base)) {
    if (Liste != nullptr) Liste->push_back(cle);
  }
  ~TCreationCMCEnCours() {
    if (Liste != nullptr && !Liste->empty()) Liste->pop_back();
  }
  TCreationCMCEnCours(const TCreationCMCEnCours&) = delete;
  TCreationCMCEnCours& operator=(const TCreationCMCEnCours&) = delete;

 private:
  std::vector<TCleCMC>* Liste;
};

// The table is asked first, then the creations under way. In check-only mode the table stays
// unchanged, so the list alone tells a twin's creation that its partner has already been asked
// for.
bool cmcExisteOuEnCours(TNetBase* base, const TCleCMC& cle) {
  const auto& [c, m1, m2, k] = cle;
  if (TContrainteMatiereClasse::Numero(base, c, m1, m2, k) != 0) return true;
  const std::vector<TCleCMC>* liste = cmcEnCours(base);
  return liste != nullptr && std::find(liste->begin(), liste->end(), cle) != liste->end();
}

// ---------------------------------------------------------------------------
// Orders

TOrdreDBReseauModal* cmcOrdreCreer(TNetGenre* t, std::uint32_t classe, std::uint32_t m1, std::uint32_t m2,
                                   std::uint8_t k, std::uint32_t h, bool supprimer, bool uniquement, std::uint8_t mode) {
  // May give null when no order can be built; each caller turns that into its own error or skips
  // the record.
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreContrainteMatiereClasse, cmcCreation, t, mode);
  if (o == nullptr) return nullptr;
  // The places follow the order row: cardinals 0 to 4 are cmcChampsCreation in order, booleans 5
  // and 6 are the two entries of cmcProprietesCreation. Changing either array means changing these
  // numbers and the reads in cmcCreer.
  o->SetCardinal(0, classe);
  o->SetCardinal(1, m1);
  o->SetCardinal(2, m2);
  o->SetCardinal(3, k);
  o->SetCardinal(4, h);
  o->SetBooleen(5, supprimer);
  o->SetBooleen(6, uniquement);
  return o;
}

// Runs a nested creation locally: raises its error.
void cmcExecuterCreation(TOrdreDBReseauModal* o) {
  if (o == nullptr) LeverErreurParCode(5, NumeroAucun);
  // The cast requires an order of a creation form, which holds for those built by cmcOrdreCreer.
  static_cast<TOrdreDBReseauCreation*>(o)->ExecuterEnLocal(0);
}

// On a model: class (54), subjects (27), conversion (11), the no-class article (7), then the
// generic creation (an existing key 37, the record 5).
TResultat* cmcCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TCMC m;
  // The bytes are copied only if the size is exactly that of the record; otherwise m keeps its
  // defaults, class 0 and subjects 0, and goes through the checks below as such.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  TNetBase* base = o->Base();
  // This first pass only checks. A non-null result is returned at once, so the generic creation is
  // not reached with a bad reference.
  if (TResultat* r = o->TraiterForme(ModuleContrainteMatiereClasse, 5, NumeroAucun, [&] {
        if (m.NumeroClasse != 0 && !TAccesClasses::Existe(base, m.NumeroClasse)) LeverErreurParCode(54, m.NumeroClasse);
        if (!TMatiere::Existe(base, m.NumeroMatiere1)) LeverErreurParCode(27, m.NumeroMatiere1);
        if (!TMatiere::Existe(base, m.NumeroMatiere2)) LeverErreurParCode(27, m.NumeroMatiere2);
        o->ControlerConversion();
        if (m.NumeroClasse != 0 && m.NumeroClasse == TAccesClasses::NumeroVide(base)) LeverErreurParCode(7, NumeroAucun);
      }))
    return r;
  return c->TraiterSelonForme();
}

// From parameters: the incoherent kinds removed when asked, the record, its twin and the
// catalogue's record of the pair, all in the order's one transaction (a failure undoes all).
TResultat* cmcCreer(TOrdreDBReseauModal* o) {
  // Parameters that failed conversion are refused before any is read.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleContrainteMatiereClasse, 11, NumeroAucun);
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first, so that an order which creates nothing, because the key exists or a succession
  // forbids it, reports 0 and not an earlier number.
  creation->SetNumeroCree(0);
  TNetBase* base = o->Base();
  TNetGenre* t = cmcTable(o);
  const std::uint32_t c = o->GetCardinal(0), s1 = o->GetCardinal(1), s2 = o->GetCardinal(2), h = o->GetCardinal(4);
  const auto k = static_cast<std::uint8_t>(o->GetCardinal(3));
  const bool supprimer = o->GetBooleen(5), uniquement = o->GetBooleen(6);
  return o->TraiterForme(ModuleContrainteMatiereClasse, 5, NumeroAucun, [&] {
    // Asked to create only if possible, the order gives way to a succession of the same ordered
    // pair: it ends without an error and without creating a twin or a catalogue record.
    if (uniquement && TContrainteMatiereClasse::Numero(base, c, s1, s2, IncompatibiliteSuccession) != 0) return;
    // Must come before the nested creations. Take (12, 5, 8, 1) in check-only mode: it asks for
    // the twin (12, 8, 5, 1), whose own twin is (12, 5, 8, 1) again. Nothing has been written, so
    // without this entry the two would call each other without end.
    const TCreationCMCEnCours enCours(base, {c, s1, s2, k});
    if (supprimer) {
      std::vector<std::uint32_t> incoherentes;
      // Skips 0, the answer for no record, and a number already listed. With a subject paired with
      // itself, the two succession searches below give the same record, which must be deleted
      // once.
      const auto ajouter = [&](std::uint32_t n) {
        if (n != 0 && std::find(incoherentes.begin(), incoherentes.end(), n) == incoherentes.end())
          incoherentes.push_back(n);
      };
      // Tries all the kinds, 0 to 6 inclusive, as several may coexist under the same pair.
      for (std::uint8_t e = 0; e <= IncompatibiliteAucune; ++e) {
        if (!TContrainteMatiereClasse::IncompatibiliteIncoherente(k, e)) continue;
        ajouter(TContrainteMatiereClasse::Numero(base, c, s1, s2, e));
        // A succession has no twin, so one stored as (s2, s1) would not be found through (s1, s2)
        // nor removed along with it; the reverse order needs its own search.
        if (e == IncompatibiliteSuccession) ajouter(TContrainteMatiereClasse::Numero(base, c, s2, s1, e));
      }
      if (!incoherentes.empty()) {
        // The array is released at the end of this block, after the deletion has run on it.
        auto tableau = CreerPossede<TArrayOfNumero>();
        for (std::uint32_t n : incoherentes) (void)tableau->Ajouter(n);
        TOrdreDBReseauModal* suppression =
            CreerOrdreGenre(GenreContrainteMatiereClasse, cmcSuppressionTableau, t, o->GetMode(), tableau.get());
        if (suppression == nullptr) LeverErreurParCode(9, NumeroAucun);
        // For the array deletion, boolean 0 is SupprimerSymetrique, the single property its row
        // declares; in the deletion of one record the same choice is boolean 1. Twins must go as
        // well, or they would be left without their partner.
        suppression->SetBooleen(0, true);
        suppression->ExecuterEnLocal();
      }
    }
    // An existing key is left as it is, its maximum included, but the twin and the catalogue
    // record are still completed below.
    if (TContrainteMatiereClasse::Numero(base, c, s1, s2, k) == 0) {
      TCMC m = TContrainteMatiereClasse::Initialiser();
      m.NumeroClasse = c;
      m.NumeroMatiere1 = s1;
      m.NumeroMatiere2 = s2;
      m.Incompatibilite = k;
      m.MaxHeures = h;
      // Going through the order on a model applies its checks of class and subjects to each
      // record, nested ones included. The model travels as raw bytes, whose size must be that of
      // the record for cmcCreerSurModele to take it.
      auto* surModele = static_cast<TOrdreGenreCreation*>(
          CreerOrdreGenre(GenreContrainteMatiereClasse, "TOrdreCreerContrainteMatiereClasseSurModele", t, o->GetMode()));
      if (surModele == nullptr) LeverErreurParCode(5, NumeroAucun);
      const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
      surModele->Modele.assign(p, p + sizeof m);
      creation->SetNumeroCree(surModele->ExecuterEnLocal(0));
    }
    // Runs after the record is written, so the twin finds its partner and stops there. Creating
    // (12, 5, 8, 1) in an empty table thus gives four records: (12, 5, 8) and (12, 8, 5), then (0,
    // 8, 5) and (0, 5, 8), all of kind 1.
    if (s1 != s2 && k != IncompatibiliteSuccession && !cmcExisteOuEnCours(base, {c, s2, s1, k}))
      cmcExecuterCreation(cmcOrdreCreer(t, c, s2, s1, k, h, supprimer, uniquement, o->GetMode()));
    // The catalogue's record is of kind 1 whatever the kind asked for the class. Both booleans are
    // false, so other kinds already in the catalogue stay and a succession there does not prevent
    // it. Class 0 is excluded, being the catalogue itself.
    if (c != 0 && !cmcExisteOuEnCours(base, {0, s1, s2, 1}))
      cmcExecuterCreation(cmcOrdreCreer(t, 0, s1, s2, 1, h, false, false, o->GetMode()));
  });
}

// One record: missing 3; its twin first when asked, then its class violations (never when
// checking only), then, unless checking only, the record; all in one transaction.
TResultat* cmcSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const bool forcer = o->GetBooleen(0), symetrique = o->GetBooleen(1);
  TNetBase* base = o->Base();
  TNetGenre* t = cmcTable(o);
  return o->TraiterForme(ModuleContrainteMatiereClasse, 9, n, [&] {
    // Makes the record current, which the search for the twin depends on.
    o->AllerAExistant(n);
    if (symetrique) {
      std::uint32_t jumeau = 0;
      {
        // The search moves the table to the twin; the guard gives the position back at the end of
        // this block, once the twin's number has been noted.
        const TPositionGardee garde(t);
        if (TContrainteMatiereClasse::PositionnerSurSymetrique(base)) jumeau = TypeQo::ArticleCourant(t->Curseur());
      }
      if (jumeau != 0 && jumeau != n) {
        TOrdreDBReseauModal* autre = CreerOrdreGenre(GenreContrainteMatiereClasse, cmcSuppression, t, o->GetMode());
        if (autre == nullptr) LeverErreurParCode(9, n);
        static_cast<TOrdreDBReseauUnitaire*>(autre)->SetNumeroCible(jumeau);
        autre->SetBooleen(0, forcer);
        // The record itself still exists at this point, so a twin deletion that also followed its
        // twin would come back to it, and the two would call each other endlessly.
        autre->SetBooleen(1, false);
        autre->ExecuterEnLocal();
      }
    }
    // A check-only run stops here, after checking this record and, when asked, its twin.
    if (!o->AvecEcriture()) return;
    // The violations service is optional: without a context or an installed service this step is
    // skipped. An error from it is raised, so that the record is not deleted while its violations
    // remain.
    if (base->Contexte() != nullptr)
      if (IViolationsContraintesMatiere* v = ViolationsContraintesMatiere(*base->Contexte(), base->GetNumero()))
        TResultatParCode::LeverSiErreur(v->SupprimerViolationsDeClasses(n, o->GetMode()));
    // The twin's deletion and the violations' may have moved the table, so the record is made
    // current again before it is deleted.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Every record, then the default records (none).
TResultat* cmcSupprimerTout(TOrdreDBReseauModal* o) {
  TNetGenre* t = cmcTable(o);
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleContrainteMatiereClasse, 9, NumeroAucun, [&] {
    // The numbers are collected first and deleted in one go afterwards; answering false lets the
    // walk continue to the end.
    std::vector<std::uint32_t> toutes;
    (void)TContrainteMatiereClasse::PourChaque(base, 0, [&](std::uint32_t n) {
      toutes.push_back(n);
      return false;
    });
    if (!toutes.empty()) {
      auto tableau = CreerPossede<TArrayOfNumero>();
      for (std::uint32_t n : toutes) (void)tableau->Ajouter(n);
      TOrdreDBReseauModal* suppression =
          CreerOrdreGenre(GenreContrainteMatiereClasse, cmcSuppressionTableau, t, o->GetMode(), tableau.get());
      if (suppression == nullptr) LeverErreurParCode(9, NumeroAucun);
      // Twins need not be followed, since each one is in the list in its own right.
      suppression->SetBooleen(0, false);
      suppression->ExecuterEnLocal();
    }
    // Unlike the deletion above, this order is optional: if it cannot be built, nothing is raised.
    if (TOrdreDBReseauModal* defaut = CreerOrdreGenre(GenreContrainteMatiereClasse,
                                                      "TOrdreCreerContraintesMatiereClasseParDefaut", t, o->GetMode()))
      defaut->ExecuterEnLocal();
  });
}

// The new maximum, into the twin first, then into the record.
TResultat* cmcModifierMaxHeures(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t h = o->GetCardinal(0);
  TNetGenre* t = cmcTable(o);
  return o->TraiterForme(ModuleContrainteMatiereClasse, 4, n, [&] {
    o->AllerAExistant(n);
    // In check-only mode it is enough that the record exists; nothing is changed.
    if (!o->AvecEcriture()) return;
    {
      const TPositionGardee garde(t);
      if (TContrainteMatiereClasse::PositionnerSurSymetrique(o->Base())) {
        reinterpret_cast<TCMC*>(t->Article())->MaxHeures = h;
        o->EcrireModification(n);
      }
    }
    o->AllerAExistant(n);
    reinterpret_cast<TCMC*>(t->Article())->MaxHeures = h;
    o->EcrireModification(n);
  });
}

// A catalogue record of the pair, then the same for every class (removing the incoherent
// kinds, none where a succession forbids it); a subject paired with itself takes its own
// daily maximum as a kind-5 record. Errors gathered under (17, 5).
TResultat* cmcInitialiserContrainteMatiere(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  TNetGenre* t = cmcTable(o);
  const std::uint32_t s1 = o->GetCardinal(0), s2 = o->GetCardinal(1);
  auto k = static_cast<std::uint8_t>(o->GetCardinal(2));
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  // Nothing to do, and no error, when both subjects are the empty one. If only one of them is, the
  // creations below run and their check decides.
  if (s1 == vide && s2 == vide) return nullptr;
  std::uint32_t h = 0;
  TypeMatiere matiere;
  // Subject 9 paired with itself under kind 1, with a daily maximum of 4, is created as kind 5
  // with maximum 4. With a maximum of 0, or for two different subjects, the kind asked for is kept
  // and h stays 0.
  if (s1 == s2 && TMatiere::Lire(base, s1, matiere) && matiere.MaxHeures != 0) {
    k = 5;
    h = matiere.MaxHeures;
  }
  TResultatParCode* cumul = nullptr;
  // One flag serves both options: a class has its incoherent kinds removed and respects a
  // succession, while the catalogue does neither. Errors are added to cumul instead of being
  // raised, so a class that fails does not stop the following ones.
  const auto creer = [&](std::uint32_t classe, bool supprimer) {
    TOrdreDBReseauModal* c = cmcOrdreCreer(t, classe, s1, s2, k, h, supprimer, supprimer, o->GetMode());
    if (c == nullptr)
      (void)TResultatParCode::AjouterSiErreur(Creer<TResultatParCode>(ModuleContrainteMatiereClasse, 5, NumeroAucun),
                                              cumul, ModuleContrainteMatiereClasse, 5, NumeroAucun);
    else
      (void)c->ExecuterEnLocalEtCumuler(cumul, ModuleContrainteMatiereClasse, 5, NumeroAucun);
  };
  // The catalogue is class 0 and comes first, before any class is given its record.
  creer(0, false);
  const std::uint32_t classeVide = TAccesClasses::NumeroVide(base);
  std::vector<std::uint32_t> classes;
  (void)TAccesClasses::PourChaque(base, [&](std::uint32_t classe) {
    // The no-class article is left out, as creating a record for it would be refused with error 7.
    // The numbers are gathered before any creation, so no order runs inside the walk.
    if (classe != classeVide) classes.push_back(classe);
    return false;
  });
  for (std::uint32_t classe : classes) creer(classe, true);
  return cumul;
}

// Every record deleted, then every subject's own record (S, S) of kind 1 (kind 5 with its
// daily maximum) in the catalogue and every class.
TResultat* cmcReinitialiser(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  TNetGenre* t = cmcTable(o);
  TResultatParCode* cumul = nullptr;
  // The deletion comes first so that the creations below meet no former record. Its error is
  // gathered and the work goes on.
  if (TOrdreDBReseauModal* tout =
          CreerOrdreGenre(GenreContrainteMatiereClasse, "TOrdreSupprimerToutesLesContraintesMatiereClasse", t, o->GetMode()))
    (void)tout->ExecuterEnLocalEtCumuler(cumul, ModuleContrainteMatiereClasse, 9, NumeroAucun);
  std::vector<std::uint32_t> matieres;
  (void)TMatiere::PourChaque(base, 1, [&](std::uint32_t m, const TypeMatiere&) {
    matieres.push_back(m);
    return false;
  });
  for (std::uint32_t m : matieres) {
    // One order per subject, named twice to form the pair (m, m). Kind 1 is only the starting
    // value: cmcInitialiserContrainteMatiere replaces it by 5 when the subject has a daily
    // maximum. If the empty subject is among those walked, that same order ignores it.
    TOrdreDBReseauModal* init =
        CreerOrdreGenre(GenreContrainteMatiereClasse, "TOrdreInitialiserContrainteMatiere", t, o->GetMode());
    if (init == nullptr) continue;
    init->SetCardinal(0, m);
    init->SetCardinal(1, m);
    init->SetCardinal(2, 1);
    (void)init->ExecuterEnLocalEtCumuler(cumul, ModuleContrainteMatiereClasse, 5, NumeroAucun);
  }
  return cumul;
}

// The catalogue copied to a class: missing 54, the no-class article 7, class 0 nothing.
TResultat* cmcInitialiserDeLaClasse(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  TNetGenre* t = cmcTable(o);
  const std::uint32_t c = o->GetCardinal(0);
  // This pass only checks the class; the copies run after it, each as an order of its own, so one
  // that fails does not undo the others.
  if (TResultat* r = o->TraiterForme(ModuleContrainteMatiereClasse, 5, NumeroAucun, [&] {
        if (c != 0 && !TAccesClasses::Existe(base, c)) LeverErreurParCode(54, c);
        if (c != 0 && c == TAccesClasses::NumeroVide(base)) LeverErreurParCode(7, NumeroAucun);
      }))
    return r;
  if (!o->AvecEcriture() || c == 0) return nullptr;
  // The list is taken before the copies start, because a creation for a class can itself add
  // records to the catalogue.
  const std::vector<std::uint32_t> catalogue = TContrainteMatiereClasse::ContraintesDeClasse(base, 0);
  TResultatParCode* cumul = nullptr;
  for (std::uint32_t n : catalogue) {
    TCMC g;
    // Each number is read again when its turn comes, and one that can no longer be read is passed
    // over.
    if (!TContrainteMatiereClasse::Lire(base, n, g)) continue;
    // Creating (c, 5, 8, 1) also makes its twin, so when the catalogue's own (0, 8, 5, 1) is
    // reached, the key is already in the class. Both options are on: kinds incoherent with the
    // copied one are removed, and a succession already set for the pair prevents the copy.
    TOrdreDBReseauModal* creer =
        cmcOrdreCreer(t, c, g.NumeroMatiere1, g.NumeroMatiere2, g.Incompatibilite, g.MaxHeures, true, true, o->GetMode());
    if (creer != nullptr) (void)creer->ExecuterEnLocalEtCumuler(cumul, ModuleContrainteMatiereClasse, 5, NumeroAucun);
  }
  return cumul;
}

constexpr std::span<const TChampGenre> cmcC{cmcChamps};
// The order of these entries fixes the cardinal numbers that cmcCreer reads, 0 to 4.
constexpr std::array<std::uint8_t, 5> cmcChampsCreation{cmcClasse, cmcMatiere1, cmcMatiere2, cmcIncompatibilite,
                                                         cmcMaxHeures};
// Read as cardinals 0, 1 and 2 by cmcInitialiserContrainteMatiere.
constexpr std::array<std::uint8_t, 3> cmcChampsInitialiser{cmcMatiere1, cmcMatiere2, cmcIncompatibilite};
constexpr std::array<std::uint8_t, 1> cmcChampsClasse{cmcClasse};
// These follow the five creation fields, hence booleans 5 and 6.
constexpr TProprieteDeclaree cmcProprietesCreation[] = {
    {"SupprimerIncoherence", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"UniquementSiPossible", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree cmcProprietesSymetrique[] = {
    {"SupprimerSymetrique", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// The names must match exactly those passed to CreerOrdreGenre above. A row without a function of
// its own leaves the work to its form: the array deletion names cmcSuppression as the order for
// one record, so cmcSupprimer's rules on twins and violations are reached from there.
constinit const TClasseOrdreGenre cmcOrdres[] = {
    {"TOrdreCreerContraintesMatiereClasseParDefaut", &GenreContrainteMatiereClasse, cmcC, F::ParDefaut},
    {"TOrdreCreerContrainteMatiereClasseSurModele", &GenreContrainteMatiereClasse, cmcC, F::CreerSurModele, -1,
     nullptr, nullptr, {}, &cmcCreerSurModele},
    {cmcCreation, &GenreContrainteMatiereClasse, cmcC, F::Creer, -1, nullptr, nullptr, cmcChampsCreation, &cmcCreer,
     cmcProprietesCreation},
    {cmcSuppression, &GenreContrainteMatiereClasse, cmcC, F::Supprimer, -1, nullptr, nullptr, {}, &cmcSupprimer,
     cmcProprietesSymetrique},
    {cmcSuppressionTableau, &GenreContrainteMatiereClasse, cmcC, F::SupprimerTableau, -1, nullptr, cmcSuppression, {},
     nullptr, cmcProprietesSymetrique},
    {"TOrdreSupprimerToutesLesContraintesMatiereClasse", &GenreContrainteMatiereClasse, cmcC, F::SupprimerTout, -1,
     nullptr, nullptr, {}, &cmcSupprimerTout},
    {"TOrdreModifierMaxHeuresContrainteMatiereClasse", &GenreContrainteMatiereClasse, cmcC, F::ModifierChamp,
     cmcMaxHeures, "MaxHeures", nullptr, {}, &cmcModifierMaxHeures},
    {"TOrdreInitialiserContrainteMatiere", &GenreContrainteMatiereClasse, cmcC, F::Table, -1, nullptr, nullptr,
     cmcChampsInitialiser, &cmcInitialiserContrainteMatiere},
    {"TOrdreReinitialiserContraintesMatiereClasse", &GenreContrainteMatiereClasse, cmcC, F::Table, -1, nullptr,
     nullptr, {}, &cmcReinitialiser},
    {"TOrdreInitialiserContraintesMatieresDeLaClasse", &GenreContrainteMatiereClasse, cmcC, F::Table, -1, nullptr,
     nullptr, cmcChampsClasse, &cmcInitialiserDeLaClasse},
};

// The constraints' source over this base's tables.
void cmcDeclaree(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  // Called through ApresDeclaration, once the table is declared. A table with no base or no
  // context is left without a source.
  if (base != nullptr && base->Contexte() != nullptr) InstallerSourceMatieresClassesDeBase(*base->Contexte(), base->GetNumero());
}

}  // namespace

// The description gathers the tables above and is initialised at compile time, so code running
// during static initialisation can refer to it whatever the order of the translation units.
constinit const TGenreTable GenreContrainteMatiereClasse{
    .Nom = "CONTRAINTEMATIERECLASSE",
    .ClasseTable = "TNetContrainteMatiereClasse",
    .Module = ModuleContrainteMatiereClasse,
    .TailleMemoire = sizeof(TCMC),
    .TailleReseau = TailleReseauContrainteMatiereClasse,
    .Champs = cmcChamps,
    .Index = cmcIndex,
    .Verificateurs = cmcVerificateurs,
    .Feminin = true,
    .Dump = cmcDump,
    .Ordres = cmcOrdres,
    .InitialiserModele = &cmcInitialiserModele,
    .ApresDeclaration = &cmcDeclaree,
    .Fusionner = &FusionnerContrainteMatiereClasse,
    .TexteSuppression = "Suppression du ContrainteMatiereClasse",
    .TexteSuppressionImpossible = "Suppression impossible pour la ContrainteMatiereClasse",
};

// The kind is not registered by its mere definition: this must be called before orders or tables
// of the kind are looked up by name.
void InitialiserContraintesMatiereClasse() { (void)EnregistrerGenre(GenreContrainteMatiereClasse); }

}  // namespace brevanor
