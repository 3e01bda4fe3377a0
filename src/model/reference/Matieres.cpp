#include "model/reference/Matieres.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TMat = TypeMatiere;

enum : std::uint8_t {
  matIdent,
  matCode,
  matLibelle,
  matCouleur,
  matMaxHeures,
  matDiscipline,
  matEffectif,
  matPonderee,
  matExtraite,
  matValeurTri,
  matGEP,
  matGEPCode,
  matGEPMatricule,
  matNombreChamps
};

constexpr std::array<TChampGenre, matNombreChamps> matChamps{
    ChampEntier("Ident", offsetof(TMat, Ident), 0),
    ChampTexte("Code", offsetof(TMat, Code), 4, LongueurCodeMatiere),
    ChampTexte("Libelle", offsetof(TMat, Libelle), 11, LongueurLibelleMatiere),
    ChampEntier("CouleurMatiere", offsetof(TMat, CouleurMatiere), 44),
    ChampEntier("MaxHeures", offsetof(TMat, MaxHeures), 48),
    ChampReference("Discipline", offsetof(TMat, Discipline), 52, "DISCIPLINE", "Discipline inexistante", 11),
    ChampEntier("EffectifParGroupe", offsetof(TMat, EffectifParGroupe), 56),
    ChampEntier("EstPonderee", offsetof(TMat, EstPonderee), 60, 1),
    ChampEntier("EstExtraite", offsetof(TMat, EstExtraite), SansReseau, 1),
    ChampEntier("ValeurTriMatiere", offsetof(TMat, ValeurTriMatiere), SansReseau),
    ChampEntier("MatiereGEPAncienne", offsetof(TMat, MatiereGEPAncienne), SansReseau),
    ChampTexte("CodeMatiereGEPAncienne", offsetof(TMat, CodeMatiereGEPAncienne), SansReseau, 6),
    ChampTexte("MatriculeMatiereGEPAncienne", offsetof(TMat, MatriculeMatiereGEPAncienne), SansReseau, 6),
};

constexpr std::array<std::uint8_t, 2> matCle3{matLibelle, matCode};
constexpr std::array<std::uint8_t, 1> matCle4{matCode};
constexpr std::array<std::uint8_t, 1> matCle5{matCouleur};
constexpr std::array<std::uint8_t, 1> matCle6{matValeurTri};
constexpr std::array<std::uint8_t, 2> matCle7{matExtraite, matValeurTri};
constexpr std::array matIndex{TIndexGenre{3, matCle3, true}, TIndexGenre{4, matCle4, false},
                              TIndexGenre{5, matCle5, false}, TIndexGenre{6, matCle6, false},
                              TIndexGenre{7, matCle7, false}};

// Before 11.00 the record also named a GEP subject (number at 60, code at 68, matricule at
// 75); from 11.00 to before 14.00 a dropped field sat at 56.
constexpr std::array<std::int32_t, matNombreChamps> matDecalages1100{0, 4, 11, 44, 48, 52, 64, 82, -1, -1, 60, 68, 75};
constexpr std::array<std::int32_t, matNombreChamps> matDecalages1400{0, 4, 11, 44, 48, 52, 60, 64, -1, -1, -1, -1, -1};
constexpr std::array matAnciennes{TFormeAncienne{1100, 84, matDecalages1100},
                                  TFormeAncienne{1400, 68, matDecalages1400}};

constexpr std::array matDump{
    TElementDump{"Code = '%s';", matCode},
    TElementDump{"Libelle = '%s';", matLibelle},
    TElementDump{"CouleurMatiere = %8x;", matCouleur},
    TElementDump{"MaxHeures = %d;", matMaxHeures},
    TElementDump{"Discipline = %d;", matDiscipline},
    TElementDump{"EffectifParGroupe = %d;", matEffectif},
    TElementDump{.Format = "EstPonderee = %s;", .Champ = matPonderee, .Texte = &TexteBooleenDump},
    TElementDump{.Format = "EstExtraite = %s;", .Champ = matExtraite, .Texte = &TexteBooleenDump},
    TElementDump{"ValeurTriMatiere = %d;", matValeurTri},
};

// A broken discipline goes back to the empty one.
void matCorrigerDiscipline(TNetGenre* table, std::uint32_t) {
  TResultatParCode* r = nullptr;
  (void)ModifierDisciplineMatiere(table, TMatiere::DisciplineParDefaut(table->GetBase()), &r);
  Liberer(r);
}
constexpr std::array matVerificateurs{
    TVerificateurGenre{.Champ = matDiscipline, .Message = "NumeroDiscipline", .SupprimerSiIncurable = true,
                       .Corriger = &matCorrigerDiscipline},
};

void matInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  TMat m;
  TMatiere::InitialiserArticle(ordre != nullptr ? ordre->Base() : nullptr, m);
  std::memcpy(modele, &m, sizeof m);
}

// The empty subject is never changed.
std::uint32_t matControle(TOrdreDBReseauModal* ordre, TNetGenre* table, const void*, std::uint32_t& element) {
  auto* unitaire = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre);
  if (unitaire == nullptr) return 0;
  TMat cible;
  if (!TypeQo::LireArticle(table->Curseur(), unitaire->GetNumeroCible(), &cible) || !TMatiere::EstVide(cible)) return 0;
  element = unitaire->GetNumeroCible();
  return 8;
}

// The empty subject when it is missing.
TResultat* matCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetGenre* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr || TMatiere::NumeroVide(o->Base()) != 0) return nullptr;
  TMat vide;
  TMatiere::InitialiserArticle(o->Base(), vide);
  TResultatParCode* r = nullptr;
  t->EmpilerPosition();
  const bool cree = CreerMatiereSurModele(t, &vide, &r, o->GetMode());
  t->DepilerPosition();
  if (cree || r == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  (void)TResultatParCode::AjouterSiErreur(r, cumul, ModuleMatiere, 7, NumeroAucun);
  return cumul;
}

// The code and label change together: the unique key is checked on the new pair (37), the
// empty subject refused (8), the record written (4).
constexpr std::array<std::uint8_t, 1> matLibelleApresCode{matLibelle};
TResultat* matModifierCodeEtLibelle(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(ModuleMatiere, 4, n, [o, n] {
    TNetGenre* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    o->ControlerConversion();
    TMat article;
    std::memcpy(&article, t->Article(), sizeof article);
    if (TMatiere::EstVide(article)) LeverErreurParCode(8, n);
    EcrireTexteCourt(&article.Code, LongueurCodeMatiere, o->GetChaine(0));
    EcrireTexteCourt(&article.Libelle, LongueurLibelleMatiere, o->GetChaine(1));
    t->EmpilerPosition();
    const std::uint32_t autre = t->ChercherCle(3, &article);
    t->DepilerPosition();
    if (autre != 0 && autre != n) LeverErreurParCode(37, autre);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    std::memcpy(t->Article(), &article, sizeof article);
    o->EcrireModification(n);
  });
}
constexpr std::array<std::uint8_t, 2> matCreation{matCode, matLibelle};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> matC{matChamps};
constinit const TClasseOrdreGenre matOrdres[] = {
    {"TOrdreCreerMatieresParDefaut", &GenreMatiere, matC, F::ParDefaut, -1, nullptr, nullptr, {}, &matCreerParDefaut},
    {"TOrdreCreerMatiereSurModele", &GenreMatiere, matC, F::CreerSurModele},
    {"TOrdreCreerMatiere", &GenreMatiere, matC, F::Creer, -1, nullptr, nullptr, matCreation},
    {"TOrdreSupprimerMatiere", &GenreMatiere, matC, F::Supprimer, -1, nullptr, nullptr, {}, &TraiterSupprimerMatiere},
    {"TOrdreSupprimerTableauDeMatieres", &GenreMatiere, matC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerMatiere"},
    // Made of the deletions of its own (the array order), it keeps what each did, as the
    // orders that make the default records do: its form is theirs.
    {"TOrdreSupprimerToutesLesMatieres", &GenreMatiere, matC, F::ParDefaut, -1, nullptr, nullptr, {},
     &TraiterSupprimerToutesLesMatieres},
    {"TOrdreModifierCodeMatiere", &GenreMatiere, matC, F::ModifierChamp, matCode, "Code"},
    {"TOrdreModifierLibelleMatiere", &GenreMatiere, matC, F::ModifierChamp, matLibelle, "Libelle"},
    {"TOrdreModifierCodeEtLibelleMatiere", &GenreMatiere, matC, F::ModifierChamp, matCode, "Code", nullptr,
     matLibelleApresCode, &matModifierCodeEtLibelle},
    {"TOrdreModifierCouleurMatiere", &GenreMatiere, matC, F::ModifierChamp, matCouleur, "CouleurMatiere"},
    {"TOrdreModifierCouleurTableauMatieres", &GenreMatiere, matC, F::ModifierChampTableau, matCouleur,
     "CouleurMatiere", "TOrdreModifierCouleurMatiere"},
    {"TOrdreModifierEffectifParGroupeMatiere", &GenreMatiere, matC, F::ModifierChamp, matEffectif,
     "EffectifParGroupe", nullptr, {}, &TraiterModifierEffectifParGroupeMatiere},
    {"TOrdreModifierEffectifParGroupeTableauMatieres", &GenreMatiere, matC, F::ModifierChampTableau, matEffectif,
     "EffectifParGroupe", "TOrdreModifierEffectifParGroupeMatiere"},
    {"TOrdreModifierDisciplineMatiere", &GenreMatiere, matC, F::ModifierChamp, matDiscipline, "NumeroDiscipline",
     nullptr, {}, &TraiterModifierDisciplineMatiere},
    {"TOrdreModifierDisciplineTableauMatieres", &GenreMatiere, matC, F::ModifierChampTableau, matDiscipline,
     "NumeroDiscipline", "TOrdreModifierDisciplineMatiere"},
};

using BOA = BaseOrdreAbstrait;
constexpr std::uint32_t matLC = LongueurCodeMatiere, matLL = LongueurLibelleMatiere;
constexpr TOrdreAbstrait matAbstraits[] = {
    {"TOrdreCreerMatieresParDefaut", BOA::Modal},
    {"TOrdreCreerMatiereSurModele", BOA::Creation},
    {"TOrdreCreerMatiere", BOA::Creation, {{{"Code", matLC}, {"Libelle", matLL}}}},
    {"TOrdreSupprimerMatiere", BOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDeMatieres", BOA::Tableau},
    {"TOrdreSupprimerToutesLesMatieres", BOA::Modal},
    {"TOrdreModifierCodeMatiere", BOA::Unitaire, {{{"Code", matLC}}}},
    {"TOrdreModifierLibelleMatiere", BOA::Unitaire, {{{"Libelle", matLL}}}},
    {"TOrdreModifierCodeEtLibelleMatiere", BOA::Unitaire, {{{"Code", matLC}, {"Libelle", matLL}}}},
    {"TOrdreModifierCouleurMatiere", BOA::Unitaire, {{{"CouleurMatiere", 0}}}},
    {"TOrdreModifierCouleurTableauMatieres", BOA::Tableau, {{{"CouleurMatiere", 0}}}},
    {"TOrdreModifierEffectifParGroupeMatiere", BOA::Unitaire, {{{"EffectifParGroupe", 0}}}},
    {"TOrdreModifierEffectifParGroupeTableauMatieres", BOA::Tableau, {{{"EffectifParGroupe", 0}}}},
    {"TOrdreModifierDisciplineMatiere", BOA::Unitaire, {{{"NumeroDiscipline", 0}}}},
    {"TOrdreModifierDisciplineTableauMatieres", BOA::Tableau, {{{"NumeroDiscipline", 0}}}},
};

}  // namespace

std::span<const TOrdreAbstrait> OrdresAbstraitsMatieres() { return matAbstraits; }

// Defined with the accessors.
void ApresDeclarationMatieres(TNetGenre* table);
TResultat* ApresLectureMatiere(TNetGenre* table, std::uint32_t numero);
void ApresChargementMatieres(TNetGenre* table);
TResultat* FusionnerMatiere(TNetGenre* table, void* source, TNetParametresFusion* parametres);

constinit const TGenreTable GenreMatiere{
    .Nom = "MATIERE",
    .ClasseTable = "TNetMatiere",
    .Module = ModuleMatiere,
    .TailleMemoire = sizeof(TMat),
    .TailleReseau = TailleReseauMatiere,
    .Champs = matChamps,
    .Index = matIndex,
    .Verificateurs = matVerificateurs,
    .Dump = matDump,
    .Anciennes = matAnciennes,
    .Ordres = matOrdres,
    .Controle = &matControle,
    .InitialiserModele = &matInitialiserModele,
    .ApresDeclaration = &ApresDeclarationMatieres,
    .ApresLecture = &ApresLectureMatiere,
    .ApresChargement = &ApresChargementMatieres,
    .Fusionner = &FusionnerMatiere,
    .DefautsALaCreation = true,
};

void InitialiserMatieres() { (void)EnregistrerGenre(GenreMatiere); }

}  // namespace brevanor
