#include "model/people/Pays.h"

#include <array>
#include <cstring>
#include <vector>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Comportements.h"
#include "netbase/Fusion.h"
#include "netbase/NetDonnee.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

using TP = TypePays;

constexpr TChaineDeRessource RS_AucunPays{"WinPays_RS_Aucun", "Aucun"};
constexpr TChaineDeRessource RS_AucuneNationalite{"WinPays_RS_Aucune", "Aucune"};

enum : std::uint8_t { paysIdent, paysCode, paysNom, paysNationalite };
constexpr std::array paysChamps{
    ChampEntier("Ident", offsetof(TP, Ident), 0),
    ChampTexte("Code", offsetof(TP, Code), 4, LongueurCodePays),
    ChampTexte("Nom", offsetof(TP, Nom), 8, LongueurNomPays),
    ChampTexte("Nationalite", offsetof(TP, Nationalite), 39, LongueurNomPays),
};
constexpr std::array<std::uint8_t, 1> paysCle3{paysNom};
constexpr std::array<std::uint8_t, 1> paysCle4{paysCode};
constexpr std::array<std::uint8_t, 1> paysCle5{paysNationalite};
// The nationalities are unique only when not empty: their index allows repeats, the orders
// refuse a nationality another country has.
constexpr std::array paysIndex{TIndexGenre{3, paysCle3, true}, TIndexGenre{4, paysCle4, false},
                               TIndexGenre{5, paysCle5, false}};
constexpr std::array paysDump{TElementDump{"Nom = '%s';", paysNom}, TElementDump{"Nationalite = '%s';", paysNationalite},
                              TElementDump{"Code = '%s';", paysCode}};
constexpr std::array<std::uint8_t, 3> paysCreation{paysNom, paysNationalite, paysCode};

constexpr std::array paysCascades{
    TCascadeGenre{"ELEVE", "PaysNat", "TOrdreModifierPaysNatTableauEleves"},
    TCascadeGenre{"ELEVE", "PaysNaissance", "TOrdreModifierPaysNaissanceTableauEleves"},
    TCascadeGenre{"ELEVE", "Pays", "TOrdreModifierPaysTableauEleves"},
    TCascadeGenre{"ELEVEGEP", "PaysNat", "TOrdreModifierPaysNatTableauElevesGEP"},
    TCascadeGenre{"ELEVEGEP", "PaysNaissance", "TOrdreModifierPaysNaissanceTableauElevesGEP"},
    TCascadeGenre{"ELEVEGEP", "Pays", "TOrdreModifierPaysTableauElevesGEP"},
    TCascadeGenre{"RESPONSABLE", "Pays", "TOrdreModifierPaysTableauResponsables"},
    TCascadeGenre{"INFOSPROFESSEUR", "Pays", "TOrdreModifierPaysTableauInfosProfesseurs"},
};
constexpr std::array<const char*, 1> paysChampNat{"PaysNat"};
constexpr std::array<const char*, 1> paysChampPays{"Pays"};
constexpr std::array paysUtilisations{
    TUtilisationGenre{.Demande = UP_ParDefaut, .Utilise = &UtiliseSiProtege},
    TUtilisationGenre{.Demande = UP_NationaliteEleve, .Genre = "ELEVE", .Champs = paysChampNat},
    TUtilisationGenre{.Demande = UP_PaysEleve, .Genre = "ELEVE", .Champs = paysChampPays},
    TUtilisationGenre{.Demande = UP_NationaliteEleveGEP, .Genre = "ELEVEGEP", .Champs = paysChampNat},
    TUtilisationGenre{.Demande = UP_Responsable, .Signale = 2, .Genre = "RESPONSABLE", .Champs = paysChampPays},
    TUtilisationGenre{.Demande = UP_InfosProfesseur, .Genre = "INFOSPROFESSEUR", .Champs = paysChampPays},
};

TNetGenre* paysTableDe(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The country other than soi that has the nationality (not empty); 0 when none.
std::uint32_t paysNationaliteTenue(TNetGenre* t, const TP& article, std::uint32_t soi) {
  if (article.Nationalite.Longueur == 0) return 0;
  TP a;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 5, p, &a);
    if (n != 0 && n != soi && a.Nationalite.Longueur != 0 &&
        platform::ComparerTexteLocale(LireTexteCourt(&a.Nationalite), LireTexteCourt(&article.Nationalite)) == 0)
      return n;
  }
  return 0;
}

// A country of that name, or of that nationality when it has one: 37 with that country; then,
// unless checking only, the record (5).
TResultat* paysCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  TP m;
  std::memcpy(&m, c->Modele.data(), std::min(c->Modele.size(), sizeof m));
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModulePays, 5, NumeroAucun, [&] {
    TNetGenre* t = paysTableDe(o);
    if (t == nullptr) LeverErreurParCode(5, NumeroAucun);
    if (const std::uint32_t n = t->ChercherCle(3, &m)) LeverErreurParCode(37, n);
    if (const std::uint32_t n = paysNationaliteTenue(t, m, 0)) LeverErreurParCode(37, n);
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
  });
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// A cleared record of the name, nationality and code, created by the creation on the model
// in the same mode.
TResultat* paysCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModulePays, 11, NumeroAucun);
  TP m;
  EcrireTexteCourt(&m.Nom, LongueurNomPays, o->GetChaine(0));
  EcrireTexteCourt(&m.Nationalite, LongueurNomPays, o->GetChaine(1));
  EcrireTexteCourt(&m.Code, LongueurCodePays, o->GetChaine(2));
  TPossede<TOrdreGenreCreation> surModele(
      dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenrePays, "TOrdreCreerPaysSurModele", o->Table(), o->GetMode())));
  if (!surModele) return Creer<TResultatParCode>(ModulePays, 5, NumeroAucun);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
  surModele->Modele.assign(p, p + sizeof m);
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// Missing 3; then the field (a name another country has is refused by its index, a nationality
// by the check: 4).
TResultat* paysModifier(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const TClasseOrdreGenre& l = static_cast<TOrdreGenreUnitaire*>(o)->GetLigne();
  return o->TraiterForme(ModulePays, 4, n, [&] {
    TNetGenre* t = paysTableDe(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TP a;
    std::memcpy(&a, t->Article(), sizeof a);
    const TChampGenre& c = paysChamps[static_cast<std::size_t>(l.Champ)];
    EcrireTexteCourt(reinterpret_cast<std::uint8_t*>(&a) + c.Memoire, c.Taille, o->GetChaine(0));
    if (l.Champ == paysNationalite && paysNationaliteTenue(t, a, n) != 0) LeverErreurParCode(4, n);
    std::memcpy(t->Article(), &a, sizeof a);
    o->EcrireModification(n);
  });
}

bool paysProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

TOrdreDBReseauModal* paysOrdre(TNetBase* base, const char* classe, std::uint8_t mode) {
  TNetGenre* t = TPays::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenrePays, classe, t, mode) : nullptr;
}

// The counterpart of a source country: the country of its name, else of its nationality when
// it has one, else a copy; the correspondence noted.
TResultat* paysFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (table->Curseur() == nullptr || depuis == nullptr) return nullptr;
  TP m;
  std::memcpy(&m, source, sizeof m);
  m.Position = 0;
  m.Ident = 0;
  TNetBase* base = table->GetBase();
  std::uint32_t cible = table->ChercherCle(3, &m);
  if (cible == 0) cible = paysNationaliteTenue(table, m, 0);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    if (CreerPaysSurModele(base, m, &resultat)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(resultat);
  }
  if (cible != 0) parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  return nullptr;
}

std::string paysTexte(TNetBase* base, std::uint32_t pays, std::uint8_t champ) {
  TP a;
  if (!TPays::LireArticle(base, pays, a)) return {};
  return LireTexteCourt(reinterpret_cast<const std::uint8_t*>(&a) + paysChamps[champ].Memoire);
}

bool paysTexteProcedure(TNetBase* base, const char* classe, std::string_view texte, std::uint32_t largeur,
                        TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = paysOrdre(base, classe, mode);
  TTexteCourt<255> t;
  EcrireTexteCourt(&t, largeur, texte);
  if (o != nullptr) o->SetChaine(0, LireTexteCourt(&t));
  return paysProcedure(o, resultat);
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> paysC{paysChamps};
constinit const TClasseOrdreGenre paysOrdres[] = {
    {"TOrdreCreerPaysParDefaut", &GenrePays, paysC, F::ParDefaut},
    {"TOrdreCreerPaysSurModele", &GenrePays, paysC, F::CreerSurModele, -1, nullptr, nullptr, {}, &paysCreerSurModele},
    {"TOrdreCreerPays", &GenrePays, paysC, F::Creer, -1, nullptr, nullptr, paysCreation, &paysCreer},
    {"TOrdreSupprimerPays", &GenrePays, paysC, F::Supprimer},
    {"TOrdreModifierNomPays", &GenrePays, paysC, F::ModifierChamp, paysNom, "Nom", nullptr, {}, &paysModifier},
    {"TOrdreModifierNationalitePays", &GenrePays, paysC, F::ModifierChamp, paysNationalite, "Nationalite", nullptr, {},
     &paysModifier},
    {"TOrdreModifierCodePays", &GenrePays, paysC, F::ModifierChamp, paysCode, "Code", nullptr, {}, &paysModifier},
};

}  // namespace

constinit const TGenreTable GenrePays{
    .Nom = "PAYS",
    .ClasseTable = "TNetPays",
    .Module = ModulePays,
    .TailleMemoire = sizeof(TP),
    .TailleReseau = 72,
    .Champs = paysChamps,
    .Index = paysIndex,
    .Dump = paysDump,
    .Ordres = paysOrdres,
    .Fusionner = &paysFusionner,
    .Cascades = paysCascades,
    .Utilisations = paysUtilisations,
};

TNetGenre* TPays::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenrePays.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TPays::Existe(TNetBase* base, std::uint32_t pays) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(pays);
}

bool TPays::LireArticle(TNetBase* base, std::uint32_t pays, TypePays& sortie) {
  sortie = TypePays{};
  TNetGenre* t = Table(base);
  if (t != nullptr && pays != 0 && TypeQo::LireArticle(t->Curseur(), pays, &sortie)) return true;
  sortie = TypePays{};
  return false;
}

std::uint32_t TPays::GetIdent(TNetBase* base, std::uint32_t pays) {
  TypePays a;
  return LireArticle(base, pays, a) ? a.Ident : 0;
}

std::uint32_t TPays::NumeroDIdent(TNetBase* base, std::uint32_t ident) { return TNetQo::NumeroDIdentDe(Table(base), ident); }

bool TPays::ChercherParIdentCourant(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && Table(base)->AllerA(n);
}

bool TPays::ChercherParNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TP cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomPays, nom);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

bool TPays::ChercherParNationalite(TNetBase* base, std::string_view nationalite) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TP cle;
  EcrireTexteCourt(&cle.Nationalite, LongueurNomPays, nationalite);
  t->EmpilerPosition();
  std::memcpy(t->Curseur(), &cle, sizeof cle);
  TypeQo::Chercher(t->Curseur(), 5);
  const std::uint32_t n = QoStatut == SQ_Positionne ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  t->DepilerPosition();
  return n != 0 && t->AllerA(n);
}

std::string TPays::GetNom(TNetBase* base, std::uint32_t pays) { return paysTexte(base, pays, paysNom); }
std::string TPays::GetNationalite(TNetBase* base, std::uint32_t pays) { return paysTexte(base, pays, paysNationalite); }
std::string TPays::GetCode(TNetBase* base, std::uint32_t pays) { return paysTexte(base, pays, paysCode); }

bool TPays::PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  std::vector<std::uint32_t> numeros;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, index); n != 0) numeros.push_back(n);
  const TPositionGardee garde(t);
  for (std::uint32_t n : numeros)
    if (t->AllerA(n) && visiteur(n)) return true;
  return false;
}

TListeGenre TPays::RemplirListe(TNetBase* base, bool avecAucun) {
  const std::string aucun = TexteRessource(RS_AucunPays);
  return RemplirListeGenre(Table(base), 3, paysNom, avecAucun ? &aucun : nullptr, NumeroVide());
}

TListeGenre TPays::RemplirListeNationalites(TNetBase* base, bool avecAucune) {
  const std::string aucune = TexteRessource(RS_AucuneNationalite);
  return RemplirListeGenre(Table(base), 5, paysNationalite, avecAucune ? &aucune : nullptr, 0);
}

std::uint32_t TPays::EstUtilise(TNetBase* base, std::uint32_t pays, std::uint32_t bits) {
  return UtilisationsGenre(Table(base), pays, bits);
}

std::uint32_t TPays::DernierEtatUtilisation(TNetBase* base) { return DerniereUtilisationGenre(Table(base)); }

bool TPays::EstReference(TNetBase* base, std::uint32_t pays) {
  return EstUtilise(base, pays, UP_ParDefaut | UP_PaysEleve | UP_NationaliteEleveGEP | UP_Responsable |
                                    UP_InfosProfesseur) != 0;
}

std::string TPays::DecrireArticle(TNetBase* base, std::uint32_t pays, std::uint64_t champs, std::string_view suffixe,
                                  std::int32_t retrait) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return DumpInconnu("Pays", pays, retrait, suffixe);
  return brevanor::DecrireArticle(t, pays, champs, suffixe, retrait);
}

bool CreerPaysSurModele(TNetBase* base, const TypePays& modele, TResultatParCode** resultat, std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(paysOrdre(base, "TOrdreCreerPaysSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return paysProcedure(o, resultat, true);
}

bool CreerPays(TNetBase* base, std::string_view nom, std::string_view nationalite, std::string_view code,
               TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = paysOrdre(base, "TOrdreCreerPays", mode);
  if (o != nullptr) {
    TP a;
    EcrireTexteCourt(&a.Nom, LongueurNomPays, nom);
    EcrireTexteCourt(&a.Nationalite, LongueurNomPays, nationalite);
    EcrireTexteCourt(&a.Code, LongueurCodePays, code);
    o->SetChaine(0, LireTexteCourt(&a.Nom));
    o->SetChaine(1, LireTexteCourt(&a.Nationalite));
    o->SetChaine(2, LireTexteCourt(&a.Code));
  }
  return paysProcedure(o, resultat, true);
}

bool SupprimerPays(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = paysOrdre(base, "TOrdreSupprimerPays", mode);
  if (o != nullptr) o->SetBooleen(0, false);
  return paysProcedure(o, resultat);
}

bool ModifierNomPays(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  return paysTexteProcedure(base, "TOrdreModifierNomPays", nom, LongueurNomPays, resultat, mode);
}
bool ModifierNationalitePays(TNetBase* base, std::string_view nationalite, TResultatParCode** resultat,
                             std::uint8_t mode) {
  return paysTexteProcedure(base, "TOrdreModifierNationalitePays", nationalite, LongueurNomPays, resultat, mode);
}
bool ModifierCodePays(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  return paysTexteProcedure(base, "TOrdreModifierCodePays", code, LongueurCodePays, resultat, mode);
}

void InitialiserPays() { (void)EnregistrerGenre(GenrePays); }

}  // namespace brevanor
