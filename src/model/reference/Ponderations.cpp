/*
 * Keeps the weightings of a base, each a numerator and a denominator with a flag for STSWEB, and
 * describes them to the generic order engine as a table kind. A procedure creates an order by its
 * class name, fills its parameters by position and runs it; the row of that name in pondOrdres
 * leads to the handler, which checks first and writes only when the order's mode allows it. The
 * pair identifies a weighting (index 3), while its quotient is a working value recomputed after
 * reads and changes. A weighting of value 1 is neutral and protected from edits of its values and
 * from unforced deletion. A small state per base holds the outside services and the last usage
 * found.
 */
#include "model/reference/Ponderations.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/InterrupteursPays.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"
#include "platform/Nombres.h"

namespace brevanor {

namespace {

using TPO = TypePonderation;

// These are positions in pondChamps, so both lists must keep the same order: the index keys and
// the order rows name their fields through them.
enum : std::uint8_t { pondChIdent, pondChNumerateur, pondChDenominateur, pondChDepuis, pondChValeur, pondChAncienne };
// Valeur and ValeurAncienne are marked SansReseau and do not travel with the record, which is why
// pondRecalculer has to rebuild the quotient.
constexpr std::array pondChamps{
    ChampEntier("Ident", offsetof(TPO, Ident), 0),
    ChampReel("Numerateur", offsetof(TPO, Numerateur), 8),
    ChampReel("Denominateur", offsetof(TPO, Denominateur), 16),
    ChampEntier("DepuisSTSWEB", offsetof(TPO, DepuisSTSWEB), 24, 1),
    ChampReel("Valeur", offsetof(TPO, Valeur), SansReseau),
    ChampEntier("ValeurAncienne", offsetof(TPO, ValeurAncienne), SansReseau),
};
// The key is the pair and not the quotient: 3/4 and 45/60 are two weightings with the same value,
// told apart by index 3 and side by side in index 4.
constexpr std::array<std::uint8_t, 2> pondCle3{pondChNumerateur, pondChDenominateur};
constexpr std::array<std::uint8_t, 1> pondCle4{pondChValeur};
constexpr std::array pondIndex{TIndexGenre{3, pondCle3, true}, TIndexGenre{4, pondCle4, false}};

// Older layouts: the value was a whole number (thousandths, or sixtieths by country).
constexpr std::array<std::int32_t, 6> pondDecalages1102{0, -1, -1, -1, -1, 4};
// One offset for each entry of pondChamps, in the same order, with -1 for a field the old layout
// does not have. Here Ident is at 0, the flag at 8 and the old value at 4; a field added to
// pondChamps needs its entry in both tables.
constexpr std::array<std::int32_t, 6> pondDecalages1300{0, -1, -1, 8, -1, 4};
// Reads the old value as thousandths: 1250 becomes 1.25 over 1. Only the record's memory is at
// hand, without its base, so the country cannot be asked here; pondRecalculer corrects bases that
// count in sixtieths.
void pondCompleterAncienne(void* memoire) {
  auto* p = static_cast<TPO*>(memoire);
  p->Numerateur = p->ValeurAncienne / 1000.0;
  p->Denominateur = 1;
  p->Valeur = p->Numerateur;
}
constexpr std::array pondAnciennes{TFormeAncienne{1102, 8, pondDecalages1102, 0, &pondCompleterAncienne},
                                   TFormeAncienne{1300, 12, pondDecalages1300, 0, &pondCompleterAncienne}};

// ---------------------------------------------------------------------------
// Per-base state

struct TEtatPonderations {
  TServicesPonderations Services;
  // Written by Utilisations and handed back by DerniereUtilisation, separately for each base.
  std::uint32_t DerniereUtilisation = 0;
};

using TExtensionPonderations = TEtatsParBase<TEtatPonderations>;
// Only the address is used, as the key of this state in the application context.
const char clePonderations = 0;

TEtatPonderations& pondEtat(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionPonderations::Obtenir(contexte, &clePonderations, numeroBase);
}

void pondApresDeclaration(TNetGenre* table) { DeclarerReferenceGenre(table->GetBase(), GenreReferencePonderation); }

// ---------------------------------------------------------------------------
// Upkeep of the working value

bool pondLire(TNetGenre* t, std::uint32_t numero, TPO& p) {
  // Accepts a nil table or one without a cursor, so callers can pass the result of
  // TPonderation::Table without testing it.
  return t != nullptr && t->Curseur() != nullptr && TypeQo::LireArticle(t->Curseur(), numero, &p);
}

// The working value recomputed and written straight into the record table when it changed.
void pondRecalculer(TNetGenre* t, std::uint32_t numero, bool depuisAncienne) {
  TPO p;
  if (!pondLire(t, numero, p)) return;
  TPO voulu = p;
  // An old value of 50 was first read as 0.05 over 1; in such a base it becomes 50 over 60 here.
  // This may happen only just after reading an older layout, when ValeurAncienne still is the
  // source of the pair.
  if (depuisAncienne && TPonderation::EnSoixantiemes(t->GetBase())) {
    voulu.Numerateur = p.ValeurAncienne;
    voulu.Denominateur = 60;
  }
  voulu.Valeur = TPonderation::Quotient(voulu.Numerateur, voulu.Denominateur);
  // The write goes to the record table directly and not through an order. Comparing first spares
  // records that are already right: a 3/4 whose quotient is already 0.75 is left alone.
  if (std::memcmp(&voulu, &p, sizeof p) != 0) (void)TypeQo::Modifier(t->Curseur(), numero, &voulu);
}

TResultat* pondApresLecture(TNetGenre* table, std::uint32_t numero) {
  // A form on the table means that its records were read from an older layout; otherwise the pair
  // read is kept and only the quotient follows.
  pondRecalculer(table, numero, table->Forme() != nullptr);
  return nullptr;
}

void pondApresChangement(TNetGenre* table, std::int32_t genre, std::uint32_t numero) {
  // Passes false because the pair is now the source. Going back to the old value would turn a
  // 50/60 just changed to 55/60 into 50/60 again.
  if (genre != 2) pondRecalculer(table, numero, false);
}

// A denominator is never 0.
std::uint32_t pondControle(TOrdreDBReseauModal*, TNetGenre*, const void* article, std::uint32_t& element) {
  // Returns an error code, 0 to accept. Only the denominator is tested, so a numerator of 0
  // passes; code 4 without an element is also what pondModifierValeurs raises for the same
  // mistake.
  if (static_cast<const TPO*>(article)->Denominateur != 0) return 0;
  element = NumeroAucun;
  return 4;
}

// The flag of a creation from parameters is its Boolean parameter after the two reals.
void pondInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  const TClasseOrdreGenre* ligne = LigneDeOrdre(ordre);
  // Limited to the creation from parameters, where pondOrdreCreer put the flag at position 2. A
  // creation from a model already has the flag in its bytes.
  if (ligne != nullptr && ligne->Forme == FormeOrdre::Creer && ordre->GetParametres() != nullptr)
    static_cast<TPO*>(modele)->DepuisSTSWEB = ordre->GetBooleen(2) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Orders written out

TNetGenre* pondTableDe(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Copies the order's buffer into a typed record. The order must have been placed on its target
// with AllerAExistant before, as each handler here does.
TPO pondCourant(TOrdreDBReseauModal* o) {
  TPO p;
  std::memcpy(&p, o->Tampon(), sizeof p);
  return p;
}

// The first pair must stay the one given by NumerateurNeutre and DenominateurNeutre, since
// NumeroNeutre searches for exactly that pair.
std::vector<std::pair<double, double>> pondDefauts(TNetBase* base) {
  if (TPonderation::EnSoixantiemes(base)) return {{60, 60}, {50, 60}};
  return {{1, 1}, {1.25, 1}, {0.75, 1}, {1.5, 1}, {1.75, 1}, {2, 1}, {0.5, 1}};
}

TOrdreDBReseauModal* pondOrdreCreer(TNetGenre* t, double numerateur, double denominateur, bool depuis,
                                    std::uint8_t mode) {
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenrePonderation, "TOrdreCreerPonderation", t, mode);
  if (o != nullptr) {
    // The positions are a contract: 0 and 1 follow the order of pondCreation, and
    // pondInitialiserModele reads the flag at 2.
    o->SetReel(0, numerateur);
    o->SetReel(1, denominateur);
    o->SetBooleen(2, depuis);
  }
  return o;
}

// Each default pair without its weighting is created through the creation order run
// locally; each failure goes under (69, 7, none) and the others go on.
TResultat* pondCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = pondTableDe(o);
  if (t == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  for (const auto& [numerateur, denominateur] : pondDefauts(o->Base())) {
    // Makes the order repeatable: on a base that already has 1/1 and 2/1, only the missing
    // defaults are created.
    if (TPonderation::ExisteValeurs(o->Base(), numerateur, denominateur)) continue;
    auto* ordre = dynamic_cast<TOrdreDBReseauCreation*>(pondOrdreCreer(t, numerateur, denominateur, false, o->GetMode()));
    if (ordre != nullptr) (void)ordre->ExecuterEnLocalEtCumuler(0, cumul, ModulePonderation, 7, NumeroAucun);
  }
  return cumul;
}

// The precision entries that name the weighting.
std::vector<std::uint32_t> pondSaisiesDe(TNetGenre* saisies, std::uint32_t ponderation) {
  std::vector<std::uint32_t> liste;
  if (saisies == nullptr || saisies->Curseur() == nullptr) return liste;
  // Walks the whole table by position, from 1, so the cost grows with the number of entries. The
  // numbers are returned as a list, which lets the caller change the entries afterwards without
  // disturbing the walk.
  for (std::uint32_t p = 1; p <= saisies->NombreArticles(); ++p) {
    TypeSaisiePrecision s;
    const std::uint32_t n = TypeQo::LireALaPosition(saisies->Curseur(), 0, p, &s);
    if (n != 0 && s.Ponderation == ponderation) liste.push_back(n);
  }
  return liste;
}

// A nested order run locally: its error is raised and becomes (69, 9, target).
void pondExecuter(TOrdreDBReseauModal* ordre, std::uint32_t numero) {
  if (ordre == nullptr) LeverErreurParCode(9, numero);
  ordre->ExecuterEnLocal();
}

// Deletion: 3 when missing, 38 for a weighting of value 1 unforced; every record that uses it
// takes the neutral weighting (courses through the facade, course-resource relations,
// records of the kinds not built here, precisions of complex courses), then it goes; any
// refusal fails the whole order, which the order path undoes.
TResultat* pondSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t numero = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModulePonderation, 9, numero, [&] {
    TNetGenre* t = pondTableDe(o);
    if (t == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    const TPO p = pondCourant(o);
    // Parameter 0 is the force flag set by SupprimerPonderation. The test is on the value, so 2/2
    // is protected as well as 1/1; a number divided by itself gives exactly 1, which makes the
    // equality reliable.
    if (!o->GetBooleen(0) && TPonderation::Quotient(p.Numerateur, p.Denominateur) == 1)
      LeverErreurParCode(38, numero);
    TNetBase* base = o->Base();
    TContexteApplication* contexte = base->Contexte();
    // The neutral weighting itself, when forced away, leaves "none" behind.
    std::uint32_t neutre = TPonderation::NumeroNeutre(base);
    if (neutre == numero) neutre = 0;
    // The courses and relations are changed only when the order writes. The two steps after this
    // block run in both modes and receive the order's mode, so a mere check also asks them.
    if (o->AvecEcriture()) {
      std::vector<std::uint32_t> cours;
      (void)TCours::PourChaqueDeLaPonderation(base, numero, [&](std::uint32_t c) {
        // The numbers are collected first and changed afterwards, since each change takes a course
        // out of the very set being walked. Returning false goes on to the next one.
        cours.push_back(c);
        return false;
      });
      IFacadeEmploiDuTemps* facade =
          contexte != nullptr ? ServicesEmploiDuTemps(*contexte, base->GetNumero()).Facade : nullptr;
      // The timetable facade is required only when a course uses the weighting; without such a
      // course the deletion can go on.
      if (!cours.empty() && facade == nullptr) LeverErreurParCode(9, numero);
      TypeDomaineHebdomadaire annee;
      // Weeks 1 to 52, so the neutral weighting replaces the old one over the whole year and no
      // week keeps a number about to disappear.
      for (std::uint32_t s = 1; s <= 52; ++s) annee.Inclure(s);
      for (std::uint32_t c : cours)
        if (facade->ModifierPonderationCours(o->GetMode(), c, neutre, annee) != 0) LeverErreurParCode(9, numero);
      std::vector<std::uint32_t> relations;
      (void)TRelationCoursRessource::PourChaqueRelationDePonderation(base, numero, [&](std::uint32_t r) {
        relations.push_back(r);
        return false;
      });
      for (std::uint32_t r : relations) {
        TResultat* resultat = nullptr;
        if (!ModifierPrecisionRelationCoursRessource(contexte, base->GetNumero(), r, MPPonderation, {}, neutre, 0, 0,
                                                     &resultat))
          LeverErreurParCode(9, numero);
        Liberer(resultat);
      }
    }
    IUtilisateursPonderation* autres =
        contexte != nullptr ? ServicesPonderations(*contexte, base->GetNumero()).Utilisateurs : nullptr;
    // Unlike the facade, this service is compulsory: without it nobody can tell whether other
    // records still use the number, so the deletion is refused with 9.
    if (autres == nullptr || !autres->RemplacerParNeutre(o->GetMode(), numero, neutre)) LeverErreurParCode(9, numero);
    if (TNetGenre* saisies = TableSaisiePrecision(base); saisies != nullptr && saisies->Curseur() != nullptr) {
      const std::vector<std::uint32_t> liste = pondSaisiesDe(saisies, numero);
      if (!liste.empty()) {
        // The order receives a bare pointer to this array, so the array has to live until
        // pondExecuter returns. One order handles all the entries.
        TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
        for (std::uint32_t s : liste) tableau->Ajouter(s);
        TOrdreDBReseauModal* ordre = CreerOrdreGenre(GenreSaisiePrecision, "TOrdreModifierPonderationTableauSaisiePrecisions",
                                                     saisies, o->GetMode(), tableau.get());
        // The nil test protects only this call; pondExecuter itself turns a missing order into
        // error 9.
        if (ordre != nullptr) ordre->SetCardinal(0, neutre);
        pondExecuter(ordre, numero);
      }
    }
    if (!o->AvecEcriture()) return;
    // The nested orders may have moved the table's current record, so the order is placed on its
    // target again before deleting.
    o->AllerAExistant(numero);
    o->EcrireSuppression(numero);
  });
}

// The numerator, the denominator or both: a denominator of 0 first (4, element none), then
// 3 when missing, 8 for a weighting of value 1, 4 when the pair is another weighting's or the
// write fails.
TResultat* pondModifierValeurs(TOrdreDBReseauModal* o) {
  // Serves three order classes, told apart by their row in pondOrdres: the numerator alone, the
  // denominator alone, or both when the row has Numerateur as its field and a non-empty
  // ChampsCreation.
  const TClasseOrdreGenre* ligne = LigneDeOrdre(o);
  const std::uint32_t numero = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModulePonderation, 4, numero, [&] {
    const bool numerateur = ligne->Champ == pondChNumerateur;
    const bool denominateur = ligne->Champ == pondChDenominateur || !ligne->ChampsCreation.empty();
    const double n = numerateur ? o->GetReel(0) : 0;
    // The denominator is parameter 1 when a numerator comes before it, and parameter 0 when it is
    // alone.
    const double d = denominateur ? o->GetReel(numerateur ? 1 : 0) : 0;
    if (denominateur && d == 0) LeverErreurParCode(4, NumeroAucun);
    TNetGenre* t = pondTableDe(o);
    if (t == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    TPO p = pondCourant(o);
    // Tests the pair as stored, before the new values go in: a weighting that is worth 1 keeps its
    // values, whatever the new ones are.
    if (TPonderation::Quotient(p.Numerateur, p.Denominateur) == 1) LeverErreurParCode(8, numero);
    if (numerateur) p.Numerateur = n;
    if (denominateur) p.Denominateur = d;
    p.Valeur = TPonderation::Quotient(p.Numerateur, p.Denominateur);
    // The search may find the weighting itself, when 5/4 is written again as 5/4 for instance;
    // only another number is a duplicate.
    const std::uint32_t autre = t->ChercherCle(3, &p);
    if (autre != 0 && autre != numero) LeverErreurParCode(4, numero);
    if (!o->AvecEcriture()) return;
    // The key search may have left the target, so the order returns to it before the buffer is
    // overwritten with the record kept in `p`.
    o->AllerAExistant(numero);
    std::memcpy(o->Tampon(), &p, sizeof p);
    o->EcrireModification(numero);
  });
}

// The flag may be set on any weighting, the neutral one included.
TResultat* pondModifierDepuis(TOrdreDBReseauModal* o) {
  const std::uint32_t numero = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModulePonderation, 4, numero, [&] {
    if (pondTableDe(o) == nullptr) LeverErreurParCode(3, numero);
    o->AllerAExistant(numero);
    TPO p = pondCourant(o);
    p.DepuisSTSWEB = o->GetBooleen(0) ? 1 : 0;
    if (!o->AvecEcriture()) return;
    // No key search took place since AllerAExistant, so the buffer still is the target's and needs
    // no second placing.
    std::memcpy(o->Tampon(), &p, sizeof p);
    o->EcrireModification(numero);
  });
}

// ---------------------------------------------------------------------------
// Merge

bool pondProcedure(TOrdreDBReseauModal* ordre, TResultatParCode** resultat, bool creation = false) {
  if (ordre == nullptr) return false;  // resultat holds why, when there is a why
  // Checked only, a creation makes nothing to make current.
  return creation && ordre->GetMode() != 1 ? ExecuterCreationGenre(ordre, resultat)
                                           : ExecuterOrdreGenre(ordre, resultat);
}

// A source weighting whose pair is here is not copied; otherwise it is created from its
// record. The correspondence is noted; in a merge of kind 3 a weighting known to STSWEB
// marks this base's one.
TResultat* pondFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // `source` is used both as the record's bytes and, through ArticleCourant, as the way to its
  // number in the source base. Nil means nothing to report; a refused order's result is handed to
  // the caller.
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TPO p;
  std::memcpy(&p, source, sizeof p);
  std::uint32_t cible = 0;
  if (TPonderation::ExisteValeurs(base, p.Numerateur, p.Denominateur)) {
    TPO cle = p;
    cible = table->ChercherCle(3, &cle);
  } else {
    auto* ordre = dynamic_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenrePonderation, "TOrdreCreerPonderationSurModele", table, 0));
    if (ordre == nullptr) return nullptr;
    TPO modele = p;
    // The position and the identifier belong to the source base, so they are cleared before the
    // record serves as a model here. The pair and the flag are kept.
    modele.Position = 0;
    modele.Ident = 0;
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&modele);
    ordre->Modele.assign(octets, octets + sizeof modele);
    TResultatParCode* resultat = nullptr;
    if (!pondProcedure(ordre, &resultat, true)) return resultat;
    Liberer(resultat);
    // Relies on the creation leaving its new record current; that is why pondProcedure is called
    // with `creation` set.
    cible = TypeQo::ArticleCourant(table->Curseur());
  }
  if (cible == 0) return nullptr;
  if (auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource)) {
    // TraduirePonderationFusion later reads this correspondence, also for a weighting that was
    // found here and not copied.
    parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  }
  TPO ici;
  // The flag is only ever added: a weighting flagged here stays so when the source's one is not.
  // It matters mostly for a pair that already existed, since a copy brings its flag along.
  if (parametres->Genre == 3 && p.DepuisSTSWEB != 0 && pondLire(table, cible, ici) && ici.DepuisSTSWEB == 0) {
    TResultatParCode* resultat = nullptr;
    if (!ModifierDepuisSTSWEBPonderation(base, cible, true, &resultat)) return resultat;
    Liberer(resultat);
  }
  return nullptr;
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> pondC{pondChamps};
constexpr std::array<std::uint8_t, 2> pondCreation{pondChNumerateur, pondChDenominateur};
// Being non-empty is what tells pondModifierValeurs that the order changes both numbers.
constexpr std::array<std::uint8_t, 1> pondEtDenominateur{pondChDenominateur};
constexpr std::array pondDrapeau{TProprieteDeclaree{"DepuisSTSWEB", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// The class names are the link with the procedures below, which ask for their order by the same
// text; a name changed on one side only leaves the procedure without its order. A row with a
// handler is run by it, a row without one relies on its form.
constinit const TClasseOrdreGenre pondOrdres[] = {
    {"TOrdreCreerPonderationsParDefaut", &GenrePonderation, pondC, F::ParDefaut, -1, nullptr, nullptr, {},
     &pondCreerParDefaut},
    {"TOrdreCreerPonderationSurModele", &GenrePonderation, pondC, F::CreerSurModele},
    {"TOrdreCreerPonderation", &GenrePonderation, pondC, F::Creer, -1, nullptr, nullptr, pondCreation, nullptr,
     pondDrapeau},
    {"TOrdreSupprimerPonderation", &GenrePonderation, pondC, F::Supprimer, -1, nullptr, nullptr, {}, &pondSupprimer},
    {"TOrdreModifierNumerateurPonderation", &GenrePonderation, pondC, F::ModifierChamp, pondChNumerateur,
     "Numerateur", nullptr, {}, &pondModifierValeurs},
    {"TOrdreModifierDenominateurPonderation", &GenrePonderation, pondC, F::ModifierChamp, pondChDenominateur,
     "Denominateur", nullptr, {}, &pondModifierValeurs},
    {"TOrdreModifierNumerateurDenominateurPonderation", &GenrePonderation, pondC, F::ModifierChamp, pondChNumerateur,
     "Numerateur", nullptr, pondEtDenominateur, &pondModifierValeurs},
    {"TOrdreModifierDepuisSTSWEBPonderation", &GenrePonderation, pondC, F::Unitaire, -1, nullptr, nullptr, {},
     &pondModifierDepuis, pondDrapeau},
    {"TOrdreModifierDepuisSTSWEBTableauPonderations", &GenrePonderation, pondC, F::Tableau, -1, nullptr,
     "TOrdreModifierDepuisSTSWEBPonderation", {}, nullptr, pondDrapeau},
};

// A nil return has two meanings: with a result of code 3 the number is unknown, with an empty
// result the table or the order could not be had. The result is cleared first so that no pointer
// from an earlier call is mistaken for an error. Callers fill parameters only on a real order, and
// pondProcedure turns nil into false.
TOrdreDBReseauModal* pondOrdreSur(TNetBase* base, const char* classe, std::uint32_t numero, std::uint8_t mode,
                                  TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TPonderation::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return nullptr;
  if (!t->Existe(numero)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModulePonderation, 3, numero);
    return nullptr;
  }
  auto* o = dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenrePonderation, classe, t, mode));
  if (o != nullptr) o->SetNumeroCible(numero);
  return o;
}

std::string pondReel(double v) { return platform::FormaterReelGeneral(static_cast<long double>(v)); }

std::string pondNom(TNetBase* base, const TPO& p) {
  // In a base of sixtieths the denominator is always shown, as in "50/60"; elsewhere 3 over 1
  // reads "3", and 3 over 4 keeps both numbers.
  if (TPonderation::EnSoixantiemes(base) || p.Denominateur != 1) return pondReel(p.Numerateur) + "/" + pondReel(p.Denominateur);
  return pondReel(p.Numerateur);
}

std::string pondFixe(double v) { return platform::FormaterReelDecimales(v, 2); }

}  // namespace

// ApresLecture and ApresChangement belong together: both bring Valeur back in line with the pair,
// and index 4 sorts on Valeur. Without one of them, that index would work on stale quotients.
constinit const TGenreTable GenrePonderation{
    .Nom = "PONDERATION",
    .ClasseTable = "TNetPonderation",
    .Module = ModulePonderation,
    .TailleMemoire = sizeof(TPO),
    .TailleReseau = TailleReseauPonderation,
    .Champs = pondChamps,
    .Index = pondIndex,
    .Feminin = true,
    .Anciennes = pondAnciennes,
    .Ordres = pondOrdres,
    .Controle = &pondControle,
    .InitialiserModele = &pondInitialiserModele,
    .ApresDeclaration = &pondApresDeclaration,
    .ApresLecture = &pondApresLecture,
    .ApresChangement = &pondApresChangement,
    .Fusionner = &pondFusionner,
    .DefautsALaCreation = true,
};

// Gives a modifiable reference into the state of the base, so a service assigned through it is the
// one that deletion and usage search find. Both test Utilisateurs for nil before calling it.
TServicesPonderations& ServicesPonderations(TContexteApplication& contexte, std::int32_t numeroBase) {
  return pondEtat(contexte, numeroBase).Services;
}

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TPonderation::Table(TNetBase* base) { return TableDuGenre(base, GenrePonderation.Nom); }

bool TPonderation::EnSoixantiemes(TNetBase* base) {
  return InterrupteurPays(base, InterrupteurPonderationsEnSoixantiemes);
}
double TPonderation::NumerateurNeutre(TNetBase* base) { return EnSoixantiemes(base) ? 60 : 1; }
double TPonderation::DenominateurNeutre(TNetBase* base) { return EnSoixantiemes(base) ? 60 : 1; }
// Gives 0 for a denominator of 0 instead of an infinite value: 3 over 4 is 0.75, 3 over 0 is 0.
double TPonderation::Quotient(double numerateur, double denominateur) {
  return denominateur != 0 ? numerateur / denominateur : 0;
}

// Searches for the exact neutral pair, so in a base of sixtieths a 1/1 is not found although it is
// worth 1. 0 when the base has no such weighting. Only the pair of the key needs filling, as index
// 3 reads nothing else.
std::uint32_t TPonderation::NumeroNeutre(TNetBase* base) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TPO cle;
  cle.Numerateur = NumerateurNeutre(base);
  cle.Denominateur = DenominateurNeutre(base);
  return t->ChercherCle(3, &cle);
}

bool TPonderation::ChercherNeutre(TNetBase* base) {
  return ChercherParValeurs(base, NumerateurNeutre(base), DenominateurNeutre(base));
}

bool TPonderation::ChercherParValeurs(TNetBase* base, double numerateur, double denominateur) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TPO cle;
  cle.Numerateur = numerateur;
  cle.Denominateur = denominateur;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // On success the weighting found becomes the current one, ready for the functions that work on
  // the current record.
  return n != 0 && t->AllerA(n);
}

bool TPonderation::ExisteValeurs(TNetBase* base, double numerateur, double denominateur) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TPO cle;
  cle.Numerateur = numerateur;
  cle.Denominateur = denominateur;
  return t->ChercherCle(3, &cle) != 0;
}

bool TPonderation::EstNeutreCourante(TNetBase* base) {
  TNetGenre* t = Table(base);
  // The current record is checked to exist before its memory is read as a weighting. The test that
  // follows is on the value, so it accepts more than NumeroNeutre does: 2/2 is neutral here.
  if (t == nullptr || t->Curseur() == nullptr || !t->Existe(TypeQo::ArticleCourant(t->Curseur()))) return false;
  const auto* p = reinterpret_cast<const TPO*>(t->Article());
  return Quotient(p->Numerateur, p->Denominateur) == 1;
}

bool TPonderation::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  // A number other than 0 proves that the table exists, which is why it is used here without a
  // test.
  return n != 0 && Table(base)->AllerA(n);
}

std::uint32_t TPonderation::GetIdent(TNetBase* base, std::uint32_t numero) {
  return TNetQo::IdentDeNumeroDe(Table(base), numero);
}

std::uint32_t TPonderation::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = Table(base);
  std::uint32_t n = 0;
  // Identifier 0 stands for none and is not searched; every failure returns 0, which is no
  // record's number.
  return t != nullptr && t->Curseur() != nullptr && ident != 0 && t->NumeroDIdent(ident, n) ? n : 0;
}

bool TPonderation::Existe(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr && t->Existe(numero);
}

bool TPonderation::LireArticle(TNetBase* base, std::uint32_t numero, TypePonderation& article) {
  return pondLire(Table(base), numero, article);
}

// Computed from the pair and not read from Valeur. An unreadable record gives 0, exactly like a
// numerator of 0; a caller that must tell them apart asks Existe first, as PonderationDuree does.
double TPonderation::GetValeur(TNetBase* base, std::uint32_t numero) {
  TPO p;
  return pondLire(Table(base), numero, p) ? Quotient(p.Numerateur, p.Denominateur) : 0;
}

double TPonderation::GetValeurCourante(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? GetValeur(base, TypeQo::ArticleCourant(t->Curseur())) : 0;
}

std::string TPonderation::GetNom(TNetBase* base, std::uint32_t numero) {
  TPO p;
  return pondLire(Table(base), numero, p) ? pondNom(base, p) : std::string();
}

std::string TPonderation::GetNomCourant(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? GetNom(base, TypeQo::ArticleCourant(t->Curseur())) : std::string();
}

std::string TPonderation::TexteDepuisSTSWEB(bool depuis) { return MotBooleenDump(depuis ? 1 : 0); }

// A weighting counts as known when it is worth 1 and that is accepted, when it has the flag, or
// when another one of equal value has it: 3/4 is known through a flagged 45/60. `numerateurNul` is
// set even when the answer is false, but stays false for an unreadable record.
bool TPonderation::ConnueDeSTSWEB(TNetBase* base, std::uint32_t numero, bool accepterNeutre, bool& numerateurNul) {
  numerateurNul = false;
  TPO p;
  if (!pondLire(Table(base), numero, p)) return false;
  numerateurNul = p.Numerateur == 0;
  const double valeur = Quotient(p.Numerateur, p.Denominateur);
  if (accepterNeutre && valeur == 1) return true;
  if (p.DepuisSTSWEB != 0) return true;
  return PourChaque(base, 4, [&](std::uint32_t, const TPO& autre) {
    return autre.DepuisSTSWEB != 0 && Quotient(autre.Numerateur, autre.Denominateur) == valeur;
  });
}

// Tests the current weighting for the uses asked in `bits`, and only those, since some walk whole
// tables: 1 worth 1, 2 courses, 4 course-resource relations, 8 to 64 (mask 120) the outside
// service, 256 precision entries.
std::uint32_t TPonderation::Utilisations(TNetBase* base, std::uint32_t bits) {
  TNetGenre* t = Table(base);
  std::uint32_t u = 0;
  if (t != nullptr && t->Curseur() != nullptr) {
    const std::uint32_t numero = TypeQo::ArticleCourant(t->Curseur());
    TPO p;
    if (pondLire(t, numero, p)) {
      if ((bits & 1) != 0 && Quotient(p.Numerateur, p.Denominateur) == 1) u |= 1;
      // Answering true stops the walk at the first record found, which turns it into a test of
      // existence.
      const auto un = [](std::uint32_t) { return true; };
      if ((bits & 2) != 0 && TCours::PourChaqueDeLaPonderation(base, numero, un)) u |= 2;
      if ((bits & 4) != 0 && TRelationCoursRessource::PourChaqueRelationDePonderation(base, numero, un)) u |= 4;
      TContexteApplication* contexte = base->Contexte();
      IUtilisateursPonderation* autres =
          contexte != nullptr ? ServicesPonderations(*contexte, base->GetNumero()).Utilisateurs : nullptr;
      // Masked on the way in and on the way out, so the service can set none of the bits decided
      // here.
      if ((bits & 120) != 0 && autres != nullptr) u |= autres->Utilisations(numero, bits & 120) & 120;
      TNetGenre* saisies = TableSaisiePrecision(base);
      if ((bits & 256) != 0 && !pondSaisiesDe(saisies, numero).empty()) u |= 256;
    }
  }
  // Stored even when there is no current weighting, in which case 0 replaces the previous answer.
  if (base != nullptr && base->Contexte() != nullptr) pondEtat(*base->Contexte(), base->GetNumero()).DerniereUtilisation = u;
  return u;
}

std::uint32_t TPonderation::DerniereUtilisation(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? pondEtat(*base->Contexte(), base->GetNumero()).DerniereUtilisation
             : 0;
}

bool TPonderation::PourChaque(TNetBase* base, std::int32_t index,
                              const std::function<bool(std::uint32_t, const TypePonderation&)>& visite) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // The numbers are listed before the first visit, so the visitor may change or delete weightings
  // without upsetting the order. Each record is read again just before its visit, and one that has
  // gone is skipped. The result is true only when a visitor stopped the walk.
  std::vector<std::uint32_t> numeros;
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
    numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, index));
  for (std::uint32_t n : numeros) {
    TPO p;
    if (pondLire(t, n, p) && visite(n, p)) return true;
  }
  return false;
}

TDuree TPonderation::PonderationDuree(TNetBase* base, TDuree duree, std::uint32_t numero) {
  // An unknown number, 0 included, leaves the duration as it is; without this test GetValeur would
  // return 0 and wipe it out. With 3/4, 2h becomes 1h30.
  if (!Existe(base, numero)) return duree;
  return TDuree(duree.Valeur() * GetValeur(base, numero));
}

std::string TPonderation::DecrireArticle(TNetBase* base, std::uint32_t numero, std::uint32_t champs,
                                         std::string_view suffixe, std::int32_t retrait) {
  TPO p;
  if (!pondLire(Table(base), numero, p)) return DumpInconnu("Ponderation", numero, retrait, suffixe);
  // Bits 0 to 6 choose the parts in the order below; higher ones are dropped so that they cannot
  // make an empty choice look like a filled one. 0x28 shows the numerator and the value.
  champs &= 0x7F;
  std::vector<std::string> elements;
  const auto choisi = [&](std::uint32_t k) { return (champs & (1u << k)) != 0; };
  if (choisi(0)) elements.push_back(Formater("N°%d;", {numero}));
  if (choisi(1)) elements.push_back(Formater("Position = %8x;", {p.Position}));
  if (choisi(2)) elements.push_back(Formater("Ident = %d;", {p.Ident}));
  if (choisi(3)) elements.push_back("Numerateur = " + pondFixe(p.Numerateur) + ";");
  if (choisi(4)) elements.push_back("Denominateur = " + pondFixe(p.Denominateur) + ";");
  if (choisi(5)) elements.push_back(Formater("Valeur = %s;", {pondNom(base, p)}));
  if (choisi(6)) elements.push_back(Formater("DepuisSTSWEB = %s;", {TexteDepuisSTSWEB(p.DepuisSTSWEB != 0)}));
  return CadreDump("Ponderation", retrait, champs != 0, elements, suffixe);
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerPonderationsParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TPonderation::Table(base);
  // Without a table the order is nil and the procedure returns false with an empty result.
  return pondProcedure(t != nullptr ? CreerOrdreGenre(GenrePonderation, "TOrdreCreerPonderationsParDefaut", t, mode)
                                    : nullptr,
                       resultat);
}

bool CreerPonderation(TNetBase* base, double numerateur, double denominateur, bool depuisSTSWEB,
                      TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TPonderation::Table(base);
  // The last argument asks for a creation, which makes the new weighting current except when the
  // mode only checks.
  return pondProcedure(t != nullptr ? pondOrdreCreer(t, numerateur, denominateur, depuisSTSWEB, mode) : nullptr,
                       resultat, true);
}

bool SupprimerPonderation(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                          std::uint8_t mode) {
  TOrdreDBReseauModal* o = pondOrdreSur(base, "TOrdreSupprimerPonderation", numero, mode, resultat);
  // pondSupprimer reads this flag at position 0; without it a weighting of value 1 is refused with
  // 38.
  if (o != nullptr) o->SetBooleen(0, forcer);
  return pondProcedure(o, resultat);
}

bool ModifierNumerateurPonderation(TNetBase* base, std::uint32_t numero, double numerateur,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = pondOrdreSur(base, "TOrdreModifierNumerateurPonderation", numero, mode, resultat);
  if (o != nullptr) o->SetReel(0, numerateur);
  return pondProcedure(o, resultat);
}

bool ModifierDenominateurPonderation(TNetBase* base, std::uint32_t numero, double denominateur,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = pondOrdreSur(base, "TOrdreModifierDenominateurPonderation", numero, mode, resultat);
  // Position 0 although it is the second number of the pair: the handler looks at 1 only when both
  // are given.
  if (o != nullptr) o->SetReel(0, denominateur);
  return pondProcedure(o, resultat);
}

bool ModifierNumerateurDenominateurPonderation(TNetBase* base, std::uint32_t numero, double numerateur,
                                               double denominateur, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      pondOrdreSur(base, "TOrdreModifierNumerateurDenominateurPonderation", numero, mode, resultat);
  if (o != nullptr) {
    o->SetReel(0, numerateur);
    o->SetReel(1, denominateur);
  }
  return pondProcedure(o, resultat);
}

bool ModifierDepuisSTSWEBPonderation(TNetBase* base, std::uint32_t numero, bool depuis, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  TOrdreDBReseauModal* o = pondOrdreSur(base, "TOrdreModifierDepuisSTSWEBPonderation", numero, mode, resultat);
  if (o != nullptr) o->SetBooleen(0, depuis);
  return pondProcedure(o, resultat);
}

bool TraduirePonderationFusion(TNetParametresFusion* parametres, std::uint32_t& ponderation) {
  TNetGenre* source = parametres != nullptr ? TPonderation::Table(parametres->BaseSource) : nullptr;
  // Replaces the number in place with the one noted by pondFusionner, so the weightings must be
  // merged before the records that refer to them. False when there are no parameters, no source
  // table or no correspondences yet.
  return source != nullptr && parametres->Correspondances.EstCreee() &&
         parametres->Correspondances.TraduireNumeroFusion(ponderation, source);
}

void InitialiserPonderations() { (void)EnregistrerGenre(GenrePonderation); }

}  // namespace brevanor
