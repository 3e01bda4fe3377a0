// The student links kind: fields, indexes, checks, dump, merge, its orders (the deletion that
// takes a class link's part links with it and keeps the links between parts true), the
// assignment rule, the accessors, and the students' reads of the class services.
#include "model/people/RelationsRessourceEleve.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "containers/ArraysValeurs.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/CablageClasses.h"
#include "model/courses/ClassesRessources.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/LiensPersonnes.h"
#include "model/courses/RelaisRessourcesClasses.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRRE = TypeRelationRessourceEleve;

// The values are positions in rreChamps, and the keys, checks and dump name their fields by them,
// so a field inserted or moved there must be inserted or moved here in the same place.
enum : std::uint8_t { rreIdent, rreGenre, rreRessource, rreEleve };
// Indexed by the GenreRessource value: 2 gives the classes, 3 the parts, and 0 and 1 name no
// table. A value above 3 would read past the end, so code that indexes it directly tests the genre
// first, as rreFusionner does.
constexpr const char* rreGenres[] = {nullptr, nullptr, "CLASSE", "PARTIEDECLASSE"};
// The codes 42 and 44 given with the references are the ones rreCreerSurModele raises for a
// missing resource and a missing student; keep the two places in step.
constexpr std::array rreChamps{
    ChampEntier("Ident", offsetof(TRRE, Ident), 0),
    ChampEntier("GenreRessource", offsetof(TRRE, GenreRessource), 4, 1),
    ChampReferenceSelon("Ressource", offsetof(TRRE, Ressource), 8, rreGenre, rreGenres,
                        "Ressource référencée inexistante", 42),
    ChampReferenceObligatoire("Eleve", offsetof(TRRE, Eleve), 12, "ELEVE", "Eleve référencé inexistant", 44),
};
// This field order serves the lookups with ChercherCle(3, ...), which fill the genre, the resource
// and the student before searching.
constexpr std::array<std::uint8_t, 3> rreCle3{rreGenre, rreRessource, rreEleve};
constexpr std::array<std::uint8_t, 3> rreCle4{rreEleve, rreGenre, rreRessource};
constexpr std::array<std::uint8_t, 2> rreCle5{rreGenre, rreEleve};
constexpr std::array rreIndex{TIndexGenre{3, rreCle3, true}, TIndexGenre{4, rreCle4, false},
                              TIndexGenre{5, rreCle5, false}};

// A failed read gives a cleared record, since Lire resets it first. Its genre is then 0, neither 2
// nor 3, so callers that test the genre pass over the link with no further check.
TRRE rreLire(TNetBase* base, std::uint32_t n) {
  TRRE l;
  (void)TRelationRessourceEleve::Lire(base, n, l);
  return l;
}
bool rreGenreCorrect(TNetGenre*, const void* article) {
  const std::uint8_t g = static_cast<const TRRE*>(article)->GenreRessource;
  return g == 2 || g == 3;
}
// A part link is correct when the class that owns the part is the class of the student: with a
// part of class 12 and a student linked to class 15 it is not. A student without a class counts as
// class 0. With no class services installed the answer is false for part links, so they must be in
// place before this check runs. Class links have no parent to compare and pass.
bool rreParenteCorrecte(TNetGenre* t, const void* article) {
  const auto& l = *static_cast<const TRRE*>(article);
  if (l.GenreRessource != 3) return true;
  IRessourcesClasses* classes = RessourcesClasses(t->GetBase());
  return classes != nullptr && classes->ClasseDePartie(l.Ressource) == TRelationRessourceEleve::ClasseDEleve(t->GetBase(), l.Eleve);
}
// Corrects through the deletion order rather than by erasing the record, so a wrong class link
// also takes the part links of its student, and the links between parts follow. The last false
// leaves the delegate status alone; a refusal is released here and not reported.
void rreSupprimerParVerification(TNetGenre* t, std::uint32_t n) {
  TResultatParCode* r = nullptr;
  (void)SupprimerRelationRessourceEleve(t->GetBase(), n, true, true, false, &r);
  Liberer(r);
}
// The resource has two entries: one names just the field, the other adds the parentage test, which
// reads the student's other links and not just this record.
constexpr std::array rreVerif{
    TVerificateurGenre{.Champ = rreGenre, .Correct = &rreGenreCorrect,
                       .Entete = "GenreRessource incorrect pour la RelationRessourceEleve ",
                       .Corriger = &rreSupprimerParVerification, .CorrectionParSuppression = true},
    TVerificateurGenre{.Champ = rreRessource, .Entete = "NumeroRessource incorrect pour la RelationRessourceEleve ",
                       .Corriger = &rreSupprimerParVerification, .CorrectionParSuppression = true},
    TVerificateurGenre{.Champ = rreEleve, .Entete = "NumeroEleve incorrect pour la RelationRessourceEleve ",
                       .Corriger = &rreSupprimerParVerification, .CorrectionParSuppression = true},
    TVerificateurGenre{.Champ = rreRessource, .Correct = &rreParenteCorrecte,
                       .Entete = "Partie de classe incorrect pour le RelationRessourceEleve ",
                       .Corriger = &rreSupprimerParVerification, .CorrectionParSuppression = true},
};
std::string rreTexteGenre(std::uint32_t g) { return g == 2 ? "Classe" : g == 3 ? "Partie de classe" : "?"; }
constexpr std::array rreDump{TElementDump{"GenreRessource = %s;", rreGenre, &rreTexteGenre},
                             TElementDump{"Ressource = %d;", rreRessource}, TElementDump{"Eleve = %d;", rreEleve}};

TNetGenre* rreTableDe(TOrdreDBReseauModal* o) { return static_cast<TNetGenre*>(o->Table()); }

// The student 44; the resource of its genre 42; conversion 11; the link 37; then, unless
// checking only, the record (5).
TResultat* rreCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared before anything can fail, so a refused or check-only creation leaves 0 and not the
  // number of an earlier run.
  c->SetNumeroCree(0);
  TRRE m;
  // The model is raw bytes, so it is copied only when its size is exactly that of the record. With
  // another size m stays unfilled, which is why the size test comes first in the block below,
  // before m is used.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleRelationRessourceEleve, 5, NumeroAucun, [&] {
    if (c->Modele.size() != sizeof m) LeverErreurParCode(11, NumeroAucun);
    TNetGenre* eleves = TableDuGenre(o->Base(), "ELEVE");
    if (eleves == nullptr || m.Eleve == 0 || !eleves->Existe(m.Eleve)) LeverErreurParCode(44, m.Eleve);
    if ((m.GenreRessource != 2 && m.GenreRessource != 3) ||
        !RessourceClasseExiste(o->Base(), m.GenreRessource, m.Ressource))
      LeverErreurParCode(42, m.Ressource);
    o->ControlerConversion();
    // The same genre, resource and student may be linked once. If link 50 already joins class 12
    // and student 101, a second request is refused with 37, and the error carries 50, the existing
    // link.
    if (const std::uint32_t n = rreTableDe(o)->ChercherCle(3, &m)) LeverErreurParCode(37, n);
    // A check-only run stops here, after the same refusals a real one would meet; cree is still 0
    // then.
    if (!o->AvecEcriture()) return;
    std::memcpy(rreTableDe(o)->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
  });
  // Published only when there is no refusal, so a non-zero number means that the link was written.
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// Turns the three plain parameters into a record and hands it to the order on a model, so the
// checks exist in one place. The parameters are read by position: 0 the resource, 1 the student, 2
// the genre, as in rreProprietesCreation.
TResultat* rreCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  // Tested before the parameters are read, as their values mean nothing after a failed conversion.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationRessourceEleve, 11, NumeroAucun);
  TRRE m;
  m.Ressource = o->GetCardinal(0);
  m.Eleve = o->GetCardinal(1);
  m.GenreRessource = static_cast<std::uint8_t>(o->GetCardinal(2));
  // The inner order takes the mode of this one, so a check-only request stays check-only.
  TPossede<TOrdreGenreCreation> surModele(dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(
      GenreRelationRessourceEleve, "TOrdreCreerRelationRessourceEleveSurModele", o->Table(), o->GetMode())));
  if (!surModele) return Creer<TResultatParCode>(ModuleRelationRessourceEleve, 5, NumeroAucun);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
  surModele->Modele.assign(p, p + sizeof m);
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  // The caller holds the outer order, so the number must be copied back before the inner one is
  // released. It is 0 after a refusal.
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// The links an array deletion already took with the class links of their students.
thread_local std::set<std::uint32_t>* rreExclusion = nullptr;

// Runs an array order of another or the same kind inside the current one, in the same mode, so
// that a check also covers the dependent deletions. An empty list is no work and no error. refus
// is the number reported with code 9 when the table or the order is not available; parametrer sets
// the flags before execution.
void rreTableauDe(TOrdreDBReseauModal* o, const char* genre, const char* classe, const std::vector<std::uint32_t>& liste,
                  std::uint32_t refus, const std::function<void(TOrdreDBReseauModal*)>& parametrer) {
  if (liste.empty()) return;
  TNetGenre* t = TableDuGenre(o->Base(), genre);
  if (t == nullptr) LeverErreurParCode(9, refus);
  // Owned by this function and lent to the order as a bare pointer, so it has to outlive the
  // execution below.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : liste) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(t->Genre(), classe, t, o->GetMode(), tableau.get());
  if (ordre == nullptr) LeverErreurParCode(9, refus);
  parametrer(ordre);
  ordre->ExecuterEnLocal();
}

// Link L (genre G, resource R, student S): skipped when an earlier class link of the array took
// it; missing 3; a class link takes the student's part links first; a part link drops the links
// between R and the parts with which it shares S alone (a manual one only loses Obligatoire,
// unless SupprimerLiensAuto); unless checking only, L goes; a delegate who lost its class loses
// its status (117, 9, L on a refusal).
TResultat* rreSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  // Must come before AllerAExistant: the link may already be gone, deleted with its class link,
  // and would be refused as missing. Returning null counts as success.
  if (rreExclusion != nullptr && rreExclusion->count(n) != 0) return nullptr;
  const bool gestionParEleve = o->GetBooleen(0), liensAuto = o->GetBooleen(1), delegue = o->GetBooleen(2);
  return o->TraiterForme(ModuleRelationRessourceEleve, 9, n, [&] {
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    // A copy, because the nested orders below move in the same table and the record itself is
    // erased before the delegate step, which still needs the genre and the student.
    const TRRE l = rreLire(base, n);
    if (l.GenreRessource == 2) {
      std::vector<std::uint32_t> parties;
      for (std::uint32_t r : TRelationRessourceEleve::RelationsDEleve(base, l.Eleve))
        if (rreLire(base, r).GenreRessource == 3) parties.push_back(r);
      // Noted in the set of the array run in progress, if there is one. The nested array order
      // installs its own empty set, so it does delete these links, while the outer loop skips them
      // later. With the array {10, 11}, 10 a class link and 11 a part link of the same student, 10
      // takes 11 and the turn of 11 ends at once without error.
      if (rreExclusion != nullptr) rreExclusion->insert(parties.begin(), parties.end());
      // This comes back to rreSupprimer for each part link with the same three flags. It goes no
      // deeper, as those links are of genre 3 and take the other branch.
      rreTableauDe(o, GenreRelationRessourceEleve.Nom, "TOrdreSupprimerTableauDeRelationsRessourceEleve", parties, n,
                   [&](TOrdreDBReseauModal* t) {
                     t->SetBooleen(0, gestionParEleve);
                     t->SetBooleen(1, liensAuto);
                     t->SetBooleen(2, delegue);
                   });
    } else if (l.GenreRessource == 3) {
      // The parts linked to this one, whichever end of the relation they are on: for part 4, the
      // relations (4, 7) and (9, 4) give 7 and 9. Being a set, it handles a part once even when
      // several relations join the same pair.
      std::set<std::uint32_t> autres;
      for (std::uint32_t lien : TRelationPartiesDeClasse::RelationsDePartie(base, l.Ressource)) {
        TypeRelationPartiesDeClasse r;
        if (TRelationPartiesDeClasse::Lire(base, lien, r)) autres.insert(r.Partie1 == l.Ressource ? r.Partie2 : r.Partie1);
      }
      for (std::uint32_t p : autres) {
        // The links between two parts stay while another student is in both. With students 101 and
        // 102 in parts 4 and 7, removing 101 keeps them and removing 102 afterwards drops them.
        // The student has to be excluded by number because its own link is still in the table at
        // this point.
        if (TRelationRessourceEleve::AutreEleveDansLesDeuxParties(base, l.Ressource, p, l.Eleve)) continue;
        // Sorted into two lists before any order runs. With liensAuto false, a relation whose
        // CreationManuelle is 0 is deleted and a manual one is kept but made not compulsory; with
        // liensAuto true both are deleted.
        std::vector<std::uint32_t> supprimer, desobliger;
        for (std::uint32_t lien : TRelationPartiesDeClasse::RelationsEntreParties(base, l.Ressource, p)) {
          TypeRelationPartiesDeClasse r;
          if (!TRelationPartiesDeClasse::Lire(base, lien, r)) continue;
          (liensAuto || r.CreationManuelle == 0 ? supprimer : desobliger).push_back(lien);
        }
        rreTableauDe(o, "RELATIONPARTIESDECLASSE", "TOrdreSupprimerTableauDeRelationsPartiesDeClasse", supprimer, n,
                     [](TOrdreDBReseauModal*) {});
        rreTableauDe(o, "RELATIONPARTIESDECLASSE", "TOrdreModifierObligatoireTableauRelationsPartiesDeClasse", desobliger,
                     n, [](TOrdreDBReseauModal* t) { t->SetCardinal(0, 0); });
      }
    }
    // In check-only mode the nested orders above have already run as checks, so their refusals are
    // known although nothing was written.
    if (!o->AvecEcriture()) return;
    // The position is taken again because the nested deletions may have left the table on another
    // record.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
    TNetGenre* eleves = TableDuGenre(base, "ELEVE");
    // Concerns class links only: leaving a part does not touch the delegate status. The student is
    // looked up again, as the status order needs an existing target.
    if (delegue && l.GenreRessource == 2 && eleves != nullptr && eleves->Existe(l.Eleve)) {
      auto* statut = dynamic_cast<TOrdreDBReseauUnitaire*>(
          CreerOrdreGenre(eleves->Genre(), "TOrdreChangerStatutDelegueEleve", eleves, o->GetMode()));
      if (statut == nullptr) LeverErreurParCode(9, n);
      statut->SetNumeroCible(l.Eleve);
      statut->SetBooleen(0, false);
      statut->SetBooleen(1, gestionParEleve);
      statut->SetBooleen(2, true);
      statut->ExecuterEnLocal();
    }
  });
}

// Each link by the unit order (a check-only pass first in mode 2, its refusals set aside), the
// part links a class link of the array took skipped without error; refusals under (117, 9).
TResultat* rreSupprimerTableau(TOrdreDBReseauModal* o) {
  auto* tableau = static_cast<TOrdreDBReseauTableau*>(o);
  std::vector<std::uint32_t> liens;
  // The numbers are copied first, so the passes can run over the same list twice. A missing array
  // gives an empty list and a null result.
  if (TArrayOfNumero* a = tableau->GetTableau())
    for (std::int32_t i = 0; i < a->NombreElements(); ++i) liens.push_back(a->ElementDeRang(i));
  // One run over the links in the given mode. It passes over the numbers in ecartes, adds to
  // refuses those whose order fails, and gathers their errors in cumul, so one refusal does not
  // stop the links that follow.
  const auto passe = [&](std::uint8_t mode, const std::set<std::uint32_t>& ecartes, std::set<std::uint32_t>& refuses,
                         TResultatParCode*& cumul) {
    std::set<std::uint32_t> exclusion;
    // Array runs nest, since a class link starts one for its part links. The set of the outer run
    // is kept and put back on both ways out; left in place, the pointer would refer to a local set
    // that no longer exists.
    std::set<std::uint32_t>* avant = rreExclusion;
    rreExclusion = &exclusion;
    try {
      for (std::uint32_t n : liens) {
        if (ecartes.count(n) != 0) continue;
        auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(
            CreerOrdreGenre(GenreRelationRessourceEleve, "TOrdreSupprimerRelationRessourceEleve", o->Table(), mode));
        if (u == nullptr) continue;
        u->SetNumeroCible(n);
        // The array order declares three flags and the unit order four, so the first three are
        // passed on at the same positions and the fourth is set to false.
        for (std::int32_t k = 0; k < 3; ++k) u->SetBooleen(k, o->GetBooleen(k));
        u->SetBooleen(3, false);
        if (!u->ExecuterEnLocalSurEtCumuler(n, cumul, ModuleRelationRessourceEleve, 9, n)) refuses.insert(n);
      }
    } catch (...) {
      rreExclusion = avant;
      throw;
    }
    rreExclusion = avant;
  };
  TResultatParCode* cumul = nullptr;
  std::set<std::uint32_t> refuses;
  // In mode 2 the check refuses what it can before anything is written. If 11 is refused among 10,
  // 11 and 12, the second pass writes 10 and 12 and the result still tells of 11. In mode 0
  // nothing is set aside and the links are written in a single pass.
  if (o->GetMode() == 2) passe(1, {}, refuses, cumul);
  if (o->GetMode() != 1) {
    // A copy, because the pass adds to refuses while it reads the numbers to skip.
    std::set<std::uint32_t> ecartes = refuses;
    passe(0, ecartes, refuses, cumul);
  } else {
    passe(1, {}, refuses, cumul);
  }
  return cumul;
}

// Carries one link of the merged base into this one. Links that cannot be carried are left out
// quietly: every path returns null, so none of them stops the merge with an error.
TResultat* rreFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr || table->Curseur() == nullptr) return nullptr;
  TRRE m;
  // Works on a copy, since the references are translated in place and the source record is needed
  // intact at the end for the correspondence.
  std::memcpy(&m, source, sizeof m);
  if (m.GenreRessource != 2 && m.GenreRessource != 3) return nullptr;
  // The numbers of the source base mean nothing here: its class 5 may be class 12 in this one.
  // Without a translation for both ends there is nothing to link.
  if (!TraduireReferenceFusion(parametres, rreGenres[m.GenreRessource], m.Ressource) ||
      !TraduireReferenceFusion(parametres, "ELEVE", m.Eleve))
    return nullptr;
  TNetBase* base = table->GetBase();
  std::uint32_t cible = TRelationRessourceEleve::Numero(base, m.GenreRessource, m.Ressource, m.Eleve);
  if (cible == 0) {
    // The present base wins: a student who already has a class keeps it, whereas
    // AffecterEleveARessource would move the student to the merged one.
    if (m.GenreRessource == 2 && TRelationRessourceEleve::ClasseDEleve(base, m.Eleve) != 0) return nullptr;
    if (m.GenreRessource == 3 && !PartieAffectableAEleve(base, m.Ressource, m.Eleve)) return nullptr;
    // Uses the full assignment rule rather than a bare record creation, so a part link also gets
    // its links with the student's other parts.
    if (!AffecterEleveARessource(base, m.Ressource, m.Eleve, m.GenreRessource, true)) return nullptr;
    cible = TRelationRessourceEleve::Numero(base, m.GenreRessource, m.Ressource, m.Eleve);
  }
  // Noted for a link that was already there as well as for a new one, so later references to the
  // source link can be translated in both cases.
  if (cible != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  return nullptr;
}

// The order is the contract: rreCreer and CreerRelationRessourceEleve use the positions 0, 1 and
// 2.
constexpr TProprieteDeclaree rreProprietesCreation[] = {
    {"NumeroRessource", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroEleve", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_GenreRessource", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree rreProprietesSuppression[] = {
    {"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"SupprimerLiensAuto", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"GestionEleveDelegue", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"ForcerSiParDefaut", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// The first three flags of the unit order, so positions 0 to 2 mean the same in both and can be
// copied across.
constexpr std::span<const TProprieteDeclaree> rreProprietesTableau{rreProprietesSuppression, 3};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> rreC{rreChamps};
// The orders are created elsewhere by these exact names, given as strings, so a renamed entry
// still compiles and fails when the order is asked for.
constinit const TClasseOrdreGenre rreOrdres[] = {
    {"TOrdreCreerRelationsRessourceEleveParDefaut", &GenreRelationRessourceEleve, rreC, F::ParDefaut},
    {"TOrdreCreerRelationRessourceEleveSurModele", &GenreRelationRessourceEleve, rreC, F::CreerSurModele, -1, nullptr,
     nullptr, {}, &rreCreerSurModele},
    {"TOrdreCreerRelationRessourceEleve", &GenreRelationRessourceEleve, rreC, F::Creer, -1, nullptr, nullptr, {},
     &rreCreer, rreProprietesCreation},
    {"TOrdreSupprimerRelationRessourceEleve", &GenreRelationRessourceEleve, rreC, F::Unitaire, -1, nullptr, nullptr, {},
     &rreSupprimer, rreProprietesSuppression},
    {"TOrdreSupprimerTableauDeRelationsRessourceEleve", &GenreRelationRessourceEleve, rreC, F::Tableau, -1, nullptr,
     "TOrdreSupprimerRelationRessourceEleve", {}, &rreSupprimerTableau, rreProprietesTableau},
};

// The students' reads of the class services from the links, the others passed on; the head
// counts of the classes and parts; what refers to a student among the links, the guardians of
// the students and the records the councils, meetings, text messages and mail keep about it
// (the subject options, the council participants and the family relations asked of the
// services installed before).
class TElevesDuGenre : public TRelaisRessourcesClasses, public IElevesEffectifs, public eleve::IServicesLiensEleve {
 public:
  // Counts links, which equals students because creation refuses a second link with the same
  // genre, resource and student.
  std::uint32_t NombreElevesLies(std::uint8_t genre, std::uint32_t ressource) override {
    return static_cast<std::uint32_t>(TRelationRessourceEleve::RelationsDeRessource(Base, genre, ressource).size());
  }
  // Tells whether something still refers to the student through the given kind of link. Kinds not
  // handled here go to the next services in the chain; with none, the answer is false.
  bool EstReference(std::uint32_t numero, std::uint16_t lien) override {
    switch (lien) {
      case eleve::LienRessources: return !TRelationRessourceEleve::RelationsDEleve(Base, numero).empty();
      case eleve::LienResponsables: return TResponsablesEleve::PourEleve(Base, numero) != 0;
      case eleve::LienConvocationsConseil: return !ArticlesDePersonne(Base, liens::ConvocationsEleve, numero).empty();
      case eleve::LienReunions: return !ArticlesDePersonne(Base, liens::RencontresEleve, numero).empty();
      case eleve::LienSMS: return !ArticlesDePersonne(Base, liens::SMSEleve, numero).empty();
      case eleve::LienCourriers: return !ArticlesDePersonne(Base, liens::CourriersEleve, numero).empty();
      default: return LiensSuivants != nullptr && LiensSuivants->EstReference(numero, lien);
    }
  }
  std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesDEleve(std::uint32_t numero) override {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> liste;
    for (std::uint32_t n : TRelationRessourceEleve::RelationsDEleve(Base, numero)) {
      TypeRelationRessourceEleve lien;
      if (TRelationRessourceEleve::Lire(Base, n, lien)) liste.emplace_back(lien.GenreRessource, lien.Ressource);
    }
    // Sorted by genre and then by number, so the class comes before the parts: (3, 31), (2, 12),
    // (3, 8) becomes (2, 12), (3, 8), (3, 31).
    std::sort(liste.begin(), liste.end());
    return liste;
  }
  std::vector<std::uint32_t> RelationsMatiere(std::uint32_t numero, std::uint8_t genreAnnee) override {
    return LiensSuivants != nullptr ? LiensSuivants->RelationsMatiere(numero, genreAnnee) : std::vector<std::uint32_t>{};
  }
  std::vector<std::uint32_t> ElevesDeResponsable(std::uint32_t responsable, std::uint8_t rang) override {
    std::vector<std::uint32_t> eleves;
    TNetGenre* t = TResponsablesEleve::Table(Base);
    // Number 0 is turned away first; it would otherwise match records where that guardian is not
    // filled in.
    if (t == nullptr || responsable == 0) return eleves;
    for (std::uint32_t n : TResponsablesEleve::ListerDeResponsable(Base, responsable)) {
      TypeResponsablesEleve re;
      // The listing is narrowed to the rank asked for: 1 compares Responsable1, and any other
      // value compares Responsable2.
      if (TypeQo::LireArticle(t->Curseur(), n, &re) && (rang == 1 ? re.Responsable1 : re.Responsable2) == responsable)
        eleves.push_back(re.Eleve);
    }
    return eleves;
  }
  // Not owned, and null at the end of the chain. It must not point back to this object, or
  // EstReference and RelationsMatiere would call themselves without end; InstallerElevesDuGenre
  // sees to that.
  eleve::IServicesLiensEleve* LiensSuivants = nullptr;
  TElevesDuGenre(TNetBase* base, IRessourcesClasses* suivant) : TRelaisRessourcesClasses(suivant), Base(base) {}
  std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t eleve) override {
    return TRelationRessourceEleve::PartiesDEleve(Base, eleve);
  }
  std::uint32_t ClasseDeLEleve(std::uint32_t eleve) override { return TRelationRessourceEleve::ClasseDEleve(Base, eleve); }
  // The argument order differs from that of AffecterEleveARessource, and as all are integers a
  // swap could compile unnoticed.
  bool AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) override {
    return AffecterEleveARessource(Base, ressource, eleve, genre, true);
  }
  bool RetirerEleveDeSaClasse(std::uint32_t eleve, bool gereEleves) override {
    return SupprimerClasseDEleve(Base, eleve, gereEleves, true, 0);
  }
  bool GereEleves() override { return GestionParEleveDeBase(Base); }
  TNetBase* Base;
};
// Serves by its address as the key of the per-base state; the value is not used.
const char rreCleRelais = 0;

}  // namespace

constinit const TGenreTable GenreRelationRessourceEleve{
    .Nom = "RELATIONRESSOURCEELEVE",
    .ClasseTable = "TNetRelationRessourceEleve",
    .Module = ModuleRelationRessourceEleve,
    .TailleMemoire = sizeof(TRRE),
    .TailleReseau = 16,
    .Champs = rreChamps,
    .Index = rreIndex,
    .Verificateurs = rreVerif,
    .Feminin = true,
    .Dump = rreDump,
    .Ordres = rreOrdres,
    .ApresDeclaration = &CablerRessourcesClasses,
    .Fusionner = &rreFusionner,
    .TexteSuppression = "Suppression du RelationRessourceEleve",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationRessourceEleve",
};

TNetGenre* TRelationRessourceEleve::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationRessourceEleve.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The record is cleared before any test, so after a false return it holds no leftovers of an
// earlier read. Number 0 is treated as no link.
bool TRelationRessourceEleve::Lire(TNetBase* base, std::uint32_t n, TypeRelationRessourceEleve& lien) {
  lien = TRRE{};
  TNetGenre* t = Table(base);
  return t != nullptr && n != 0 && TypeQo::LireArticle(t->Curseur(), n, &lien);
}

// Gives 0 when there is no table or no such link, so 0 can be tested as absent.
std::uint32_t TRelationRessourceEleve::Numero(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                              std::uint32_t eleve) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  TRRE cle;
  cle.GenreRessource = genre;
  cle.Ressource = ressource;
  cle.Eleve = eleve;
  return t->ChercherCle(3, &cle);
}

std::vector<std::uint32_t> TRelationRessourceEleve::RelationsDEleve(TNetBase* base, std::uint32_t eleve) {
  return ArticlesReferencant(Table(base), "Eleve", eleve);
}

// The resource number alone is ambiguous: class 7 and part 7 are both found under Ressource 7, so
// the genre has to be read on each link.
std::vector<std::uint32_t> TRelationRessourceEleve::RelationsDeRessource(TNetBase* base, std::uint8_t genre,
                                                                         std::uint32_t ressource) {
  std::vector<std::uint32_t> liens;
  for (std::uint32_t n : ArticlesReferencant(Table(base), "Ressource", ressource))
    if (rreLire(base, n).GenreRessource == genre) liens.push_back(n);
  return liens;
}

std::vector<std::uint32_t> TRelationRessourceEleve::ElevesDeRessource(TNetBase* base, std::uint8_t genre,
                                                                      std::uint32_t ressource) {
  std::vector<std::uint32_t> eleves;
  for (std::uint32_t n : RelationsDeRessource(base, genre, ressource)) eleves.push_back(rreLire(base, n).Eleve);
  // The ascending order is relied on by NombreElevesCommuns and AutreEleveDansLesDeuxParties,
  // whose set intersection and binary search give wrong answers on an unsorted list.
  std::sort(eleves.begin(), eleves.end());
  return eleves;
}

// Stops at the first class link, as a student is expected to have one; 0 means no class.
std::uint32_t TRelationRessourceEleve::ClasseDEleve(TNetBase* base, std::uint32_t eleve) {
  for (std::uint32_t n : RelationsDEleve(base, eleve)) {
    const TRRE l = rreLire(base, n);
    if (l.GenreRessource == 2) return l.Ressource;
  }
  return 0;
}

std::vector<std::uint32_t> TRelationRessourceEleve::PartiesDEleve(TNetBase* base, std::uint32_t eleve) {
  std::vector<std::uint32_t> parties;
  for (std::uint32_t n : RelationsDEleve(base, eleve)) {
    const TRRE l = rreLire(base, n);
    if (l.GenreRessource == 3) parties.push_back(l.Ressource);
  }
  std::sort(parties.begin(), parties.end());
  return parties;
}

// For parts holding {101, 102, 105} and {102, 105, 110} the answer is 2.
std::uint32_t TRelationRessourceEleve::NombreElevesCommuns(TNetBase* base, std::uint32_t p1, std::uint32_t p2) {
  const std::vector<std::uint32_t> a = ElevesDeRessource(base, 3, p1), b = ElevesDeRessource(base, 3, p2);
  std::vector<std::uint32_t> communs;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(communs));
  return static_cast<std::uint32_t>(communs.size());
}

bool TRelationRessourceEleve::AutreEleveDansLesDeuxParties(TNetBase* base, std::uint32_t p1, std::uint32_t p2,
                                                           std::uint32_t eleve) {
  const std::vector<std::uint32_t> a = ElevesDeRessource(base, 3, p1), b = ElevesDeRessource(base, 3, p2);
  for (std::uint32_t e : a)
    if (e != eleve && std::binary_search(b.begin(), b.end(), e)) return true;
  return false;
}

// The result is cleared on entry, and the callers here release what they get back. False with a
// null result means that the order could not even be built.
bool CreerRelationRessourceEleve(TNetBase* base, std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TRelationRessourceEleve::Table(base);
  TOrdreDBReseauModal* o =
      t != nullptr ? CreerOrdreGenre(GenreRelationRessourceEleve, "TOrdreCreerRelationRessourceEleve", t, mode) : nullptr;
  if (o == nullptr) return false;
  o->SetCardinal(0, ressource);
  o->SetCardinal(1, eleve);
  o->SetCardinal(2, genre);
  // Mode 1 only checks and creates no record, so it goes through the plain execution instead of
  // the one for creations.
  return mode != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

bool SupprimerRelationRessourceEleve(TNetBase* base, std::uint32_t n, bool gestionParEleve, bool supprimerLiensAuto,
                                     bool gestionEleveDelegue, TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TRelationRessourceEleve::Table(base);
  auto* o = t != nullptr ? dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(
                               GenreRelationRessourceEleve, "TOrdreSupprimerRelationRessourceEleve", t, mode))
                         : nullptr;
  if (o == nullptr) return false;
  o->SetNumeroCible(n);
  o->SetBooleen(0, gestionParEleve);
  o->SetBooleen(1, supprimerLiensAuto);
  o->SetBooleen(2, gestionEleveDelegue);
  o->SetBooleen(3, false);
  return ExecuterOrdreGenre(o, resultat);
}

bool SupprimerTableauDeRelationsRessourceEleve(TNetBase* base, TArrayOfNumero* liens, bool gestionParEleve,
                                               bool supprimerLiensAuto, bool gestionEleveDelegue,
                                               TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TRelationRessourceEleve::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreRelationRessourceEleve,
                                                          "TOrdreSupprimerTableauDeRelationsRessourceEleve", t, mode, liens)
                                        : nullptr;
  if (o == nullptr) return false;
  o->SetBooleen(0, gestionParEleve);
  o->SetBooleen(1, supprimerLiensAuto);
  o->SetBooleen(2, gestionEleveDelegue);
  return ExecuterOrdreGenre(o, resultat);
}

bool SupprimerClasseDEleve(TNetBase* base, std::uint32_t eleve, bool gestionParEleve, bool gestionEleveDelegue,
                           std::uint8_t mode) {
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
  // Having no class to leave is a success, so callers need not test for it first.
  if (classe == 0) return true;
  TResultatParCode* r = nullptr;
  // Passes false for the automatic links: when the part links go with the class, the manual
  // relations between parts survive and only stop being compulsory.
  const bool ok = SupprimerRelationRessourceEleve(base, TRelationRessourceEleve::Numero(base, 2, classe, eleve),
                                                  gestionParEleve, false, gestionEleveDelegue, &r, mode);
  Liberer(r);
  return ok;
}

// The assignment rule used by the services and the merge. A class replaces the previous one; a
// part needs its class first, then its links with the student's other parts. False is returned for
// an unknown genre, a part that does not suit the student or a refused creation.
bool AffecterEleveARessource(TNetBase* base, std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                             bool gestionEleveDelegue) {
  if (genre == 2) {
    // Staying in the same class must change nothing, as removing the class link would also take
    // the part links. The test on 0 is needed because ClasseDEleve gives 0 for no class, which
    // would equal a resource 0.
    if (TRelationRessourceEleve::ClasseDEleve(base, eleve) == ressource && ressource != 0) return true;
    // A reassignment never deletes the student: a delegate only loses its status.
    (void)SupprimerClasseDEleve(base, eleve, GestionParEleveDeBase(base) || gestionEleveDelegue, gestionEleveDelegue);
  } else if (genre == 3) {
    TNetGenre* parties = TableDuGenre(base, "PARTIEDECLASSE");
    const TPositionGardee gardeParties(parties);
    const TPositionGardee gardeLiens(TRelationRessourceEleve::Table(base));
    // A student without a class is first put in the class of the part: for part 31 of class 12 the
    // links become (2, 12) and then (3, 31). The call recurses once, with genre 2.
    if (TRelationRessourceEleve::ClasseDEleve(base, eleve) == 0) {
      IRessourcesClasses* classes = RessourcesClasses(base);
      const std::uint32_t classe = classes != nullptr ? classes->ClasseDePartie(ressource) : 0;
      if (classe == 0 || !AffecterEleveARessource(base, classe, eleve, 2, true)) return false;
    }
    // Asked after the class link has been made, so a student who has just received the class is
    // judged with it.
    if (!PartieAffectableAEleve(base, ressource, eleve)) return false;
  } else {
    return false;
  }
  TResultatParCode* r = nullptr;
  const bool cree = CreerRelationRessourceEleve(base, ressource, eleve, genre, &r);
  Liberer(r);
  if (!cree) return false;
  (void)MarquerRessourceModifiee(base, 5, eleve, 3, TypeDomaineHebdomadaire::AnneeEntiere());
  if (genre == 3) {
    // Done after the creation, so PartiesDEleve already includes the new part. A refusal here is
    // released and does not undo the assignment.
    TResultatParCode* lien = nullptr;
    (void)LierLaPartieAuxParties(base, ressource, TRelationRessourceEleve::PartiesDEleve(base, eleve), true, false, &lien);
    Liberer(lien);
  }
  TNetGenre* t = TRelationRessourceEleve::Table(base);
  // The steps above can move the table, so it is placed on the new link last, for callers that go
  // on from the current record.
  if (t != nullptr) (void)t->AllerA(TRelationRessourceEleve::Numero(base, genre, ressource, eleve));
  return true;
}

// Can be called again for the same base: while this relay is still the installed class service it
// is kept and only its base is refreshed, otherwise a new one is put in front of the current
// service. The relay belongs to the per-base state, and the services hold bare pointers to it.
IRessourcesClasses* InstallerElevesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = TEtatsParBase<std::unique_ptr<TElevesDuGenre>>::Obtenir(*base->Contexte(), &rreCleRelais,
                                                                       base->GetNumero());
  // The links services installed before, but for these (or the ones they replace).
  eleve::IServicesLiensEleve* avant = eleve::ServicesLiensEleve(base);
  // Steps over this relay when it is itself the installed links service, so that it is not chained
  // to itself. It has to be read before the assignment below, which destroys the old relay and its
  // LiensSuivants.
  if (lien != nullptr && avant == lien.get()) avant = lien->LiensSuivants;
  if (lien != nullptr && s.Classes == lien.get()) {
    lien->Base = base;
  } else {
    lien = std::make_unique<TElevesDuGenre>(base, s.Classes);
    s.Classes = lien.get();
  }
  lien->LiensSuivants = avant;
  InstallerElevesEffectifs(*base->Contexte(), base->GetNumero(), lien.get());
  eleve::InstallerServicesLiensEleve(*base->Contexte(), base->GetNumero(), lien.get());
  return s.Classes;
}

void InitialiserRelationsRessourceEleve() { (void)EnregistrerGenre(GenreRelationRessourceEleve); }

}  // namespace brevanor
