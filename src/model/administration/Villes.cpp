#include "model/administration/Villes.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Comportements.h"
#include "netbase/Fusion.h"
#include "netbase/NetDonnee.h"
#include "platform/Casse.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TV = TypeVille;

constexpr TChaineDeRessource RS_VilleVide{"WinVille_RS_VilleVide", "Aucune"};

enum : std::uint8_t { villeIdent, villeLibelle, villeDepartement, villeInsee };
constexpr std::array villeChamps{
    ChampEntier("Ident", offsetof(TV, Ident), 0),
    ChampTexte("Libelle", offsetof(TV, Libelle), 4, LongueurLibelleVille),
    ChampTexte("CodeDepartement", offsetof(TV, CodeDepartement), 35, LongueurCodeDepartement),
    ChampTexte("CodeCommuneInsee", offsetof(TV, CodeCommuneInsee), 39, LongueurCodeCommuneInsee),
};
constexpr std::array<std::uint8_t, 2> villeCle3{villeLibelle, villeDepartement};
constexpr std::array villeIndex{TIndexGenre{3, villeCle3, true}};
constexpr std::array villeDump{TElementDump{"Libelle = '%s';", villeLibelle}};
constexpr std::array<std::uint8_t, 2> villeCreation{villeLibelle, villeDepartement};
// Before 14 (the major number alone): 36 bytes, the label only.
constexpr std::array<std::int32_t, 4> villeDecalages1400{0, 4, -1, -1};
constexpr std::array villeAnciennes{
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 36, .Decalages = villeDecalages1400, .NombresCompares = 1}};

constexpr std::array villeCascades{
    TCascadeGenre{"RESPONSABLE", "Ville", "TOrdreModifierVilleTableauResponsables"},
    TCascadeGenre{"ELEVE", "Ville", "TOrdreModifierVilleTableauEleves"},
    TCascadeGenre{"ELEVE", "VilleNaissance", "TOrdreModifierVilleNaissanceTableauEleves"},
    TCascadeGenre{"ELEVEGEP", "Ville", "TOrdreModifierVilleTableauElevesGEP"},
    TCascadeGenre{"ELEVEGEP", "VilleNaissance", "TOrdreModifierVilleNaissanceTableauElevesGEP"},
    TCascadeGenre{"INFOSPROFESSEUR", "Ville", "TOrdreModifierVilleTableauInfosProfesseur"},
};
constexpr std::array<const char*, 1> villeChampVille{"Ville"};
constexpr std::array villeUtilisations{
    TUtilisationGenre{.Demande = UV_ParDefaut, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = UV_Responsable, .Genre = "RESPONSABLE", .Champs = villeChampVille},
    TUtilisationGenre{.Demande = UV_InfosProfesseur, .Genre = "INFOSPROFESSEUR", .Champs = villeChampVille},
    TUtilisationGenre{.Demande = UV_Eleve, .Genre = "ELEVE", .Champs = villeChampVille},
    TUtilisationGenre{.Demande = UV_EleveGEP, .Genre = "ELEVEGEP", .Champs = villeChampVille},
};

std::string villeSansBlancs(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(" \t");
  return std::string(t.substr(debut, fin - debut + 1));
}

TNetGenre* villeTableDe(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The key of a label and a department, the department in its stored form.
TV villeCle(std::string_view libelle, std::string_view departement) {
  TV cle;
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleVille, libelle);
  EcrireTexteCourt(&cle.CodeDepartement, LongueurCodeDepartement, NormaliserCodeDepartement(departement));
  return cle;
}

// An empty label is refused (152, 5, none); the pair held (37 with that city); then, unless
// checking only, the record (5), its department in its stored form.
TResultat* villeCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  TV m;
  std::memcpy(&m, c->Modele.data(), std::min(c->Modele.size(), sizeof m));
  EcrireTexteCourt(&m.CodeDepartement, LongueurCodeDepartement,
                   NormaliserCodeDepartement(LireTexteCourt(&m.CodeDepartement)));
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleVille, 5, NumeroAucun, [&] {
    TNetGenre* t = villeTableDe(o);
    if (t == nullptr || m.Libelle.Longueur == 0) LeverErreurParCode(5, NumeroAucun);
    if (const std::uint32_t n = t->ChercherCle(3, &m)) LeverErreurParCode(37, n);
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
  });
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

TResultat* villeCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleVille, 11, NumeroAucun);
  const TV m = villeCle(o->GetChaine(0), o->GetChaine(1));
  TPossede<TOrdreGenreCreation> surModele(
      dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreVille, "TOrdreCreerVilleSurModele", o->Table(), o->GetMode())));
  if (!surModele) return Creer<TResultatParCode>(ModuleVille, 5, NumeroAucun);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
  surModele->Modele.assign(p, p + sizeof m);
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// Missing 3; then the field, a department in its stored form (a pair another city has is
// refused by the index: 4).
TResultat* villeModifier(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const TClasseOrdreGenre& l = static_cast<TOrdreGenreUnitaire*>(o)->GetLigne();
  return o->TraiterForme(ModuleVille, 4, n, [&] {
    TNetGenre* t = villeTableDe(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    const TChampGenre& c = villeChamps[static_cast<std::size_t>(l.Champ)];
    const std::string valeur = l.Champ == villeDepartement ? NormaliserCodeDepartement(o->GetChaine(0)) : o->GetChaine(0);
    EcrireTexteCourt(t->Article() + c.Memoire, c.Taille, valeur);
    o->EcrireModification(n);
  });
}

// The counterpart of a source city: the city of its label and department (in its stored form),
// else a copy; the correspondence noted.
TResultat* villeFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (table->Curseur() == nullptr || depuis == nullptr) return nullptr;
  TV m;
  std::memcpy(&m, source, sizeof m);
  m.Position = 0;
  m.Ident = 0;
  const TV cle = villeCle(LireTexteCourt(&m.Libelle), LireTexteCourt(&m.CodeDepartement));
  m.CodeDepartement = cle.CodeDepartement;
  std::uint32_t cible = table->ChercherCle(3, &cle);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    if (CreerVilleSurModele(table->GetBase(), m, &resultat)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(resultat);
  }
  if (cible != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  return nullptr;
}

std::string villeTexte(TNetBase* base, std::uint32_t ville, std::uint8_t champ) {
  TV a;
  if (!TVille::LireArticle(base, ville, a)) return {};
  return LireTexteCourt(reinterpret_cast<const std::uint8_t*>(&a) + villeChamps[champ].Memoire);
}

std::string villeTexteListe(TNetGenre* table, const void* article) {
  const auto& a = *static_cast<const TV*>(article);
  const std::string libelle = LireTexteCourt(&a.Libelle), departement = LireTexteCourt(&a.CodeDepartement);
  (void)table;
  return departement.empty() ? libelle : Formater("%s (%s)", {libelle, CodeDepartementAffiche(departement)});
}

bool villeProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

TOrdreDBReseauModal* villeOrdre(TNetBase* base, const char* classe, std::uint8_t mode) {
  TNetGenre* t = TVille::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenreVille, classe, t, mode) : nullptr;
}

bool villeTexteProcedure(TNetBase* base, const char* classe, std::string valeur, std::uint32_t largeur,
                         TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = villeOrdre(base, classe, mode);
  TTexteCourt<255> t;
  EcrireTexteCourt(&t, largeur, valeur);
  if (o != nullptr) o->SetChaine(0, LireTexteCourt(&t));
  return villeProcedure(o, resultat);
}

bool villeSurNumero(TNetBase* base, std::uint32_t ville, TResultatParCode** resultat,
                    const std::function<bool()>& procedure) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TVille::Table(base);
  if (t == nullptr) return false;
  const TPositionGardee garde(t);
  if (!t->AllerA(ville)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(ModuleVille, 3, ville), resultat);
    return false;
  }
  return procedure();
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> villeC{villeChamps};
constinit const TClasseOrdreGenre villeOrdres[] = {
    {"TOrdreCreerVillesParDefaut", &GenreVille, villeC, F::ParDefaut},
    {"TOrdreCreerVilleSurModele", &GenreVille, villeC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &villeCreerSurModele},
    {"TOrdreCreerVille", &GenreVille, villeC, F::Creer, -1, nullptr, nullptr, villeCreation, &villeCreer},
    {"TOrdreSupprimerVille", &GenreVille, villeC, F::Supprimer},
    {"TOrdreModifierLibelleVille", &GenreVille, villeC, F::ModifierChamp, villeLibelle, "Libelle", nullptr, {},
     &villeModifier},
    {"TOrdreModifierCodeDepartementVille", &GenreVille, villeC, F::ModifierChamp, villeDepartement, "_CodeDepartement",
     nullptr, {}, &villeModifier},
    {"TOrdreModifierCodeCommuneInseeVille", &GenreVille, villeC, F::ModifierChamp, villeInsee, "CodeCommuneInsee",
     nullptr, {}, &villeModifier},
};

}  // namespace

constinit const TGenreTable GenreVille{
    .Nom = "VILLE",
    .ClasseTable = "TNetVille",
    .Module = ModuleVille,
    .TailleMemoire = sizeof(TV),
    .TailleReseau = 48,
    .Champs = villeChamps,
    .Index = villeIndex,
    .Feminin = true,
    .Dump = villeDump,
    .Anciennes = villeAnciennes,
    .Ordres = villeOrdres,
    .Fusionner = &villeFusionner,
    .Cascades = villeCascades,
    .Utilisations = villeUtilisations,
};

std::string NormaliserCodeDepartement(std::string_view code) {
  std::string c = platform::MajusculesAnsi(villeSansBlancs(code));
  if (c.empty()) return c;
  c = platform::PremiersCaracteres(c, LongueurCodeDepartement);
  while (platform::NombreCaracteres(c) < LongueurCodeDepartement) c.insert(0, "0");
  return c;
}

std::string CodeDepartementAffiche(std::string_view code) {
  if (platform::NombreCaracteres(code) == 3 && !code.empty() && code[0] == '0') return std::string(code.substr(1));
  return std::string(code);
}

TNetGenre* TVille::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreVille.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TVille::Existe(TNetBase* base, std::uint32_t ville) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(ville);
}

bool TVille::LireArticle(TNetBase* base, std::uint32_t ville, TypeVille& sortie) {
  sortie = TypeVille{};
  TNetGenre* t = Table(base);
  if (t != nullptr && ville != 0 && TypeQo::LireArticle(t->Curseur(), ville, &sortie)) return true;
  sortie = TypeVille{};
  return false;
}

std::uint32_t TVille::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

std::uint32_t TVille::GetIdent(TNetBase* base, std::uint32_t ville) {
  TypeVille a;
  return LireArticle(base, ville, a) ? a.Ident : 0;
}

std::uint32_t TVille::NumeroDIdent(TNetBase* base, std::uint32_t ident) { return TNetQo::NumeroDIdentDe(Table(base), ident); }

bool TVille::ChercherParIdentCourant(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && Table(base)->AllerA(n);
}

bool TVille::ChercherParCle(TNetBase* base, std::string_view libelle, std::string_view departement) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  const TV cle = villeCle(libelle, departement);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::uint32_t TVille::ChercherParLibelle(TNetBase* base, std::string_view libelle, bool sansDepartement) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  TV cle;
  EcrireTexteCourt(&cle.Libelle, LongueurLibelleVille, libelle);
  const std::string voulu = LireTexteCourt(&cle.Libelle);
  std::uint32_t trouve = 0;
  TV a;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, &a);
    if (n == 0 || LireTexteCourt(&a.Libelle) != voulu) continue;
    if (trouve != 0) return 0;
    trouve = n;
  }
  if (trouve != 0 && sansDepartement && !GetCodeDepartement(base, trouve).empty()) return 0;
  return trouve;
}

bool TVille::RendreCouranteParLibelle(TNetBase* base, std::string_view libelle, bool sansDepartement) {
  const std::uint32_t n = ChercherParLibelle(base, libelle, sansDepartement);
  return n != 0 && Table(base)->AllerA(n);
}

std::string TVille::GetLibelle(TNetBase* base, std::uint32_t ville) { return villeTexte(base, ville, villeLibelle); }
std::string TVille::GetCodeDepartement(TNetBase* base, std::uint32_t ville) {
  return villeTexte(base, ville, villeDepartement);
}
std::string TVille::GetCodeCommuneInsee(TNetBase* base, std::uint32_t ville) {
  return villeTexte(base, ville, villeInsee);
}

std::string TVille::GetLibelleAvecDepartement(TNetBase* base, std::uint32_t ville) {
  TV a;
  return LireArticle(base, ville, a) ? villeTexteListe(Table(base), &a) : std::string();
}

TListeGenre TVille::RemplirListe(TNetBase* base, bool avecDepartement, bool avecAucune) {
  const std::string aucune = TexteRessource(RS_VilleVide);
  return RemplirListeGenre(Table(base), 3, villeLibelle, avecAucune ? &aucune : nullptr, 0,
                           avecDepartement ? &villeTexteListe : nullptr);
}

std::uint32_t TVille::EstUtilise(TNetBase* base, std::uint32_t ville, std::uint32_t bits) {
  return UtilisationsGenre(Table(base), ville, bits);
}

std::uint32_t TVille::DernierEtatUtilisation(TNetBase* base) { return DerniereUtilisationGenre(Table(base)); }

std::string TVille::DecrireArticle(TNetBase* base, std::uint32_t ville, std::uint64_t champs, std::string_view suffixe,
                                   std::int32_t retrait) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return DumpInconnu("Ville", ville, retrait, suffixe);
  return brevanor::DecrireArticle(t, ville, champs, suffixe, retrait);
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerVilleSurModele(TNetBase* base, const TypeVille& modele, TResultatParCode** resultat, std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(villeOrdre(base, "TOrdreCreerVilleSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return villeProcedure(o, resultat, true);
}

bool CreerVille(TNetBase* base, std::string_view libelle, std::string_view departement, TResultatParCode** resultat,
                std::uint8_t mode) {
  TOrdreDBReseauModal* o = villeOrdre(base, "TOrdreCreerVille", mode);
  if (o != nullptr) {
    const TV cle = villeCle(libelle, departement);
    o->SetChaine(0, LireTexteCourt(&cle.Libelle));
    o->SetChaine(1, LireTexteCourt(&cle.CodeDepartement));
  }
  return villeProcedure(o, resultat, true);
}

bool SupprimerVilleCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = villeOrdre(base, "TOrdreSupprimerVille", mode);
  if (o != nullptr) o->SetBooleen(0, false);
  return villeProcedure(o, resultat);
}

bool ModifierLibelleVille(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode) {
  return villeTexteProcedure(base, "TOrdreModifierLibelleVille", std::string(libelle), LongueurLibelleVille, resultat,
                             mode);
}
bool ModifierLibelleVilleNumero(TNetBase* base, std::uint32_t ville, std::string_view libelle,
                                TResultatParCode** resultat, std::uint8_t mode) {
  return villeSurNumero(base, ville, resultat, [&] { return ModifierLibelleVille(base, libelle, resultat, mode); });
}
bool ModifierCodeDepartementVille(TNetBase* base, std::string_view departement, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  return villeTexteProcedure(base, "TOrdreModifierCodeDepartementVille", NormaliserCodeDepartement(departement),
                             LongueurCodeDepartement, resultat, mode);
}
bool ModifierCodeDepartementVilleNumero(TNetBase* base, std::uint32_t ville, std::string_view departement,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  return villeSurNumero(base, ville, resultat,
                        [&] { return ModifierCodeDepartementVille(base, departement, resultat, mode); });
}
bool ModifierCodeCommuneInseeVille(TNetBase* base, std::string_view code, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  return villeTexteProcedure(base, "TOrdreModifierCodeCommuneInseeVille", std::string(code), LongueurCodeCommuneInsee,
                             resultat, mode);
}
bool ModifierCodeCommuneInseeVilleNumero(TNetBase* base, std::uint32_t ville, std::string_view code,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return villeSurNumero(base, ville, resultat, [&] { return ModifierCodeCommuneInseeVille(base, code, resultat, mode); });
}

// ---------------------------------------------------------------------------
// Find-or-create

std::uint32_t NumeroVilleOuCreer(TNetBase* base, std::string_view libelle, std::string_view departement) {
  TNetGenre* t = TVille::Table(base);
  if (t == nullptr || villeSansBlancs(libelle).empty()) return 0;
  const TPositionGardee garde(t);
  if (TVille::ChercherParCle(base, libelle, departement)) return TypeQo::ArticleCourant(t->Curseur());
  TResultatParCode* r = nullptr;
  const bool cree = CreerVille(base, libelle, departement, &r);
  Liberer(r);
  return cree ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}

bool ChercherOuCreerVille(TNetBase* base, std::string_view libelle, std::string_view departement) {
  if (TVille::Table(base) == nullptr || villeSansBlancs(libelle).empty()) return false;
  if (TVille::ChercherParCle(base, libelle, departement)) return true;
  const std::string stocke = NormaliserCodeDepartement(departement);
  if (stocke.empty() && TVille::RendreCouranteParLibelle(base, libelle, false)) return true;
  if (TVille::RendreCouranteParLibelle(base, libelle, true)) {
    TResultatParCode* r = nullptr;
    const bool modifie = ModifierCodeDepartementVille(base, stocke, &r);
    Liberer(r);
    if (modifie) return true;
  }
  TResultatParCode* r = nullptr;
  const bool cree = CreerVille(base, libelle, departement, &r);
  Liberer(r);
  return cree;
}

bool DecouperTexteVille(std::string_view texte, std::string& libelle, std::string& departement) {
  const auto ouvrante = texte.find('(');
  std::string_view l = texte, d;
  if (ouvrante != std::string_view::npos) {
    l = texte.substr(0, ouvrante);
    d = texte.substr(ouvrante + 1);
    if (const auto fermante = d.find(')'); fermante != std::string_view::npos) d = d.substr(0, fermante);
  }
  libelle = platform::PremiersCaracteres(villeSansBlancs(l), LongueurLibelleVille);
  departement = platform::PremiersCaracteres(villeSansBlancs(d), LongueurCodeDepartement);
  return !libelle.empty();
}

bool ChercherOuCreerVilleDepuisTexte(TNetBase* base, std::string_view texte) {
  std::string libelle, departement;
  if (!DecouperTexteVille(texte, libelle, departement)) return false;
  return ChercherOuCreerVille(base, libelle, departement);
}

void InitialiserVilles() { (void)EnregistrerGenre(GenreVille); }

}  // namespace brevanor
