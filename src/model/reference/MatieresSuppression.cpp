// The subject orders' own work: the deletion of a subject with its 21 steps on the records
// that name it (each in the deletion's mode and transaction, so that a refusal anywhere
// leaves the base as it was), every subject's deletion, and the headcount and the discipline
// carried to the forecast records.
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/establishment/StructuresPRV.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// A step on the records of a referring kind: its field naming the subject (nil: any of its
// references to a subject), its array order, and whether the records are given the
// no-subject article (else the order deletes them).
struct TEtapeSuppressionMatiere {
  const char* Genre = nullptr;
  const char* Champ = nullptr;
  const char* Ordre = nullptr;
  bool VersVide = false;
};
// Steps 2 (the precisions of the course-resource relations) and 3 (the courses, through the
// timetable facade) are the kind's own.
constexpr std::array<TEtapeSuppressionMatiere, 21> msEtapes{{
    {"RENCONTRE", "PointeurMatiere", "TOrdreModifierMatiereTableauRencontres", true},
    {},
    {},
    {"PROFESSEUR", "NumeroMatierePref", "TOrdreModifierMatierePrefTableauProfesseurs", true},
    {"SERVICEPREVISIONNEL", "Matiere", "TOrdreSupprimerTableauDeServicesPrevisionnels"},
    {"ALIGNEMENTMATIEREPREVISIONNEL", "Matiere", "TOrdreSupprimerTableauDAlignementsMatierePrevisionnel"},
    {"ALIGNEMENTPREVISIONNEL", "Matiere", "TOrdreModifierMatiereTableauAlignementsPrevisionnel", true},
    {"CONTRAINTEMATIERECLASSE", nullptr, "TOrdreSupprimerTableauDeContraintesMatiereClasse"},
    {"RELATIONCLASSEMATIERE", nullptr, "TOrdreSupprimerTableauDeRelationsClasseMatiere"},
    {"RELATIONFAMILLE", nullptr, "TOrdreSupprimerTableauDeRelationsFamille"},
    {"RELATIONMATIEREELEVE", "Matiere", "TOrdreSupprimerTableauDeRelationsMatiereEleve"},
    {"RELATIONMATIEREMEF", "Matiere", "TOrdreSupprimerTableauDeRelationsMatiereMEF"},
    {"RELATIONPROFMATIERE", "Matiere", "TOrdreSupprimerTableauDeRelationsProfMatiere"},
    {"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", nullptr,
     "TOrdreSupprimerTableauDeRelationsAssouplissementsMatieresRessources"},
    {"RELATIONREMPLACANTMATIERE", "Matiere", "TOrdreSupprimerTableauDeRelationsRemplacantMatiere"},
    {"SERVICEREPARTITION", "Matiere", "TOrdreSupprimerTableauDeServicesRepartition"},
    {"STRUCTUREPRV", "Matiere", "TOrdreSupprimerTableauDeStructuresPRV"},
    {"STRUCTUREPRV", "SousMatiere", "TOrdreSupprimerTableauDeStructuresPRV"},
    {"RELATIONMATIEREMATIEREGEP", nullptr, "TOrdreSupprimerTableauDeRelationsMatiereMatiereGEP"},
    {"WinSaisiePrecision", "Matiere", "TOrdreModifierMatiereTableauSaisiePrecisions", true},
    {"SERVICECLASSEPREV", "Matiere", "TOrdreSupprimerTableauDeServicesClassePrev"},
}};

IEtapesSuppressionMatiere* msEtapesInstallees(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? ServicesMatieres(*base->Contexte(), base->GetNumero()).EtapesSuppression
             : nullptr;
}

// The records of the step's kind that name the subject.
std::vector<std::uint32_t> msReferencants(TNetBase* base, const TEtapeSuppressionMatiere& e, std::uint32_t matiere) {
  TNetGenre* t = TableDuGenre(base, e.Genre);
  if (t == nullptr || t->Curseur() == nullptr) return {};
  return e.Champ != nullptr ? ArticlesReferencant(t, e.Champ, matiere) : ArticlesNommant(t, GenreMatiere.Nom, matiere);
}

// Step 2: each relation whose precision names the subject gets the no-subject article.
void msPrecisions(TOrdreDBReseauModal* o, std::uint32_t matiere, std::uint32_t vide) {
  TNetBase* base = o->Base();
  std::vector<std::uint32_t> relations;
  (void)TRelationCoursRessource::PourChaqueRelationDeMatiere(base, matiere, [&](std::uint32_t r) {
    relations.push_back(r);
    return false;
  });
  if (relations.empty()) return;
  if (matiere == vide) LeverErreurParCode(38, matiere);
  if (!o->AvecEcriture()) return;
  for (std::uint32_t r : relations) {
    TResultat* resultat = nullptr;
    const bool ok = ModifierPrecisionRelationCoursRessource(base->Contexte(), base->GetNumero(), r, MPMatiere, {}, 0,
                                                            0, vide, &resultat);
    Liberer(resultat);
    if (!ok) LeverErreurParCode(9, matiere);
  }
}

// Step 3: the courses get the no-subject article through the timetable facade, each keeping
// its modality; checking only, the facade is only asked to be there.
void msCours(TOrdreDBReseauModal* o, std::uint32_t matiere, std::uint32_t vide) {
  TNetBase* base = o->Base();
  std::map<std::int32_t, std::vector<std::uint32_t>> parModalite;
  TNetGenre* cours = TableDuGenre(base, "COURS");
  (void)TCours::PourChaqueDeLaMatiere(base, matiere, [&](std::uint32_t c) {
    std::uint32_t modalite = 0;
    (void)LireNombreChampGenre(cours, c, "ModaliteDElection", modalite);
    parModalite[static_cast<std::int32_t>(modalite)].push_back(c);
    return false;
  });
  if (parModalite.empty()) return;
  if (matiere == vide) LeverErreurParCode(38, matiere);
  TEmploiDuTemps* edt = base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                    : nullptr;
  if (edt == nullptr) LeverErreurParCode(9, matiere);
  if (!o->AvecEcriture()) return;
  for (const auto& [modalite, liste] : parModalite)
    if (!ModifierMatiereCours(*edt, liste, vide, modalite).empty()) LeverErreurParCode(9, matiere);
}

}  // namespace

bool TEtapesSuppressionMatiereBase::Executer(TOrdreDBReseauModal* o, std::uint32_t etape, std::uint32_t n) {
  if (etape < 1 || etape > msEtapes.size()) return false;
  TNetBase* base = o->Base();
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  if (etape == 2) {
    msPrecisions(o, n, vide);
    return true;
  }
  if (etape == 3) {
    msCours(o, n, vide);
    return true;
  }
  const TEtapeSuppressionMatiere& e = msEtapes[etape - 1];
  const std::vector<std::uint32_t> numeros = msReferencants(base, e, n);
  if (numeros.empty()) return true;
  if (e.VersVide && n == vide) LeverErreurParCode(38, n);
  ExecuterSurReferencants(
      o, e.Genre, e.Ordre, numeros,
      [&](TOrdreDBReseauModal* ordre) {
        if (e.VersVide) DefinirNombreOrdre(ordre, 0, vide);
      },
      9, n);
  return true;
}

// Missing 3, the no-subject article unless forced 38, then the 21 steps in their order, then
// the record (9); the order path undoes the whole deletion on the first refusal.
TResultat* TraiterSupprimerMatiere(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(ModuleMatiere, 9, n, [&] {
    TNetGenre* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    const std::uint32_t vide = TMatiere::NumeroVide(base);
    if (!o->GetBooleen(0) && n == vide) LeverErreurParCode(38, n);
    IEtapesSuppressionMatiere* installees = msEtapesInstallees(base);
    TEtapesSuppressionMatiereBase propres;
    for (std::uint32_t etape = 1; etape <= msEtapes.size(); ++etape)
      if (installees == nullptr || !installees->Executer(o, etape, n)) (void)propres.Executer(o, etape, n);
    o->AllerAExistant(n);
    if (o->AvecEcriture()) o->EcrireSuppression(n);
  });
}

// The array deletion on every subject (the no-subject article stays, reported 38 inside),
// each deletion keeping what it did; then the default order; its error under 7.
TResultat* TraiterSupprimerToutesLesMatieres(TOrdreDBReseauModal* o) {
  TNetGenre* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr) return Creer<TResultatParCode>(ModuleMatiere, 9, NumeroAucun);
  TPossede<TArrayOfNumero> numeros(Creer<TArrayOfNumero>());
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) (void)numeros->Ajouter(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
  TResultatParCode* cumul = nullptr;
  {
    TPossede<TOrdreDBReseauModal> tableau(
        CreerOrdreGenre(GenreMatiere, "TOrdreSupprimerTableauDeMatieres", t, o->GetMode(), numeros.get()));
    if (tableau) (void)CumulerResultat(tableau->Executer(&TComportementLocal::ClasseStatique()), cumul);
  }
  TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", t, o->GetMode()));
  if (defaut)
    (void)TResultatParCode::AjouterSiErreur(defaut->Executer(&TComportementLocal::ClasseStatique()), cumul,
                                            ModuleMatiere, 7, NumeroAucun);
  return cumul;
}

// Missing 3, the no-subject article 8; then the value, and the subject-MEF relations that had
// the former headcount take the new one (4 with the subject on a refusal).
TResultat* TraiterModifierEffectifParGroupeMatiere(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t nouveau = o->GetCardinal(0);
  return o->TraiterForme(ModuleMatiere, 4, n, [&] {
    o->AllerAExistant(n);
    if (TMatiere::EstVideCourante(o->Base())) LeverErreurParCode(8, n);
    if (!o->AvecEcriture()) return;
    auto* m = reinterpret_cast<TypeMatiere*>(o->Tampon());
    const std::uint32_t ancien = m->EffectifParGroupe;
    m->EffectifParGroupe = nouveau;
    o->EcrireModification(n);
    TNetGenre* relations = TableDuGenre(o->Base(), "RELATIONMATIEREMEF");
    std::vector<std::uint32_t> avecAncien;
    for (std::uint32_t r : ArticlesReferencant(relations, "Matiere", n)) {
      std::uint32_t effectif = 0;
      if (LireNombreChampGenre(relations, r, "EffectifParGroupe", effectif) && effectif == ancien) avecAncien.push_back(r);
    }
    ExecuterSurReferencants(
        o, "RELATIONMATIEREMEF", "TOrdreModifierEffectifParGroupeTableauRelationsMatiereMEF", avecAncien,
        [&](TOrdreDBReseauModal* ordre) { DefinirNombreOrdre(ordre, 0, nouveau); }, 4, n);
  });
}

// A discipline that does not exist (or did not convert) 11 before anything; missing 3, the
// no-subject article 8; then the discipline, carried to the subject-MEF relations that had
// the former one and to the subject's forecast structures (4 with the subject on a refusal).
TResultat* TraiterModifierDisciplineMatiere(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t discipline = o->GetCardinal(0);
  return o->TraiterForme(ModuleMatiere, 4, n, [&] {
    if (o->GetErreurConversion() || !ExisteDansGenre(o->Base(), "DISCIPLINE", discipline))
      LeverErreurParCode(11, discipline);
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    if (TMatiere::EstVideCourante(base)) LeverErreurParCode(8, n);
    if (!o->AvecEcriture()) return;
    auto* m = reinterpret_cast<TypeMatiere*>(o->Tampon());
    const std::uint32_t ancienne = m->Discipline;
    m->Discipline = discipline;
    o->EcrireModification(n);
    TNetGenre* relations = TableDuGenre(base, "RELATIONMATIEREMEF");
    std::vector<std::uint32_t> avecAncienne;
    for (std::uint32_t r : ArticlesReferencant(relations, "Matiere", n)) {
      std::uint32_t d = 0;
      if (LireNombreChampGenre(relations, r, "Discipline", d) && d == ancienne) avecAncienne.push_back(r);
    }
    ExecuterSurReferencants(
        o, "RELATIONMATIEREMEF", "TOrdreModifierDisciplineTableauRelationsMatiereMEF", avecAncienne,
        [&](TOrdreDBReseauModal* ordre) { DefinirNombreOrdre(ordre, 0, discipline); }, 4, n);
    if (IPrevisionStructuresPRV* prevision = PrevisionStructuresPRV(base))
      for (std::uint32_t s : TStructurePRV::DeMatiere(base, n))
        TResultatParCode::LeverSiErreur(prevision->ReaffecterDiscipline(base, s, ancienne, o->GetMode()));
  });
}

}  // namespace brevanor
