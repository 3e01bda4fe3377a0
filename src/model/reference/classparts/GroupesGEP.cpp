// The accessors of the GEP-group table, the GEP-group services of a base, the completion of
// records of older layouts, the checks' corrections, the merge from another base, the text
// dump and the procedures.
#include "model/reference/classparts/GroupesGEP.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TServicesGroupesGEPEtat = TEtatsParBase<IServicesGroupesGEP*>;
const char groupesGEPCle = 0;

IServicesGroupesGEP* ggaServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesDesGroupesGEP(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

bool ggaLire(TNetGenre* t, std::uint32_t n, TypeGroupeGEP& g) {
  g = TypeGroupeGEP{};
  return t != nullptr && t->Curseur() != nullptr && n != 0 && TypeQo::LireArticle(t->Curseur(), n, &g);
}

// The current record of the table; false (and a cleared record) when none.
bool ggaCourant(TNetGenre* t, TypeGroupeGEP& g) {
  g = TypeGroupeGEP{};
  if (t == nullptr || t->Curseur() == nullptr) return false;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  return n != 0 && t->Existe(n) && ggaLire(t, n, g);
}

bool ggaEtablissementExiste(TNetBase* base, std::uint32_t etablissement) {
  TNetGenre* t = TableDuGenre(base, "ETABLISSEMENT");
  return etablissement != 0 && t != nullptr && t->Curseur() != nullptr && t->Existe(etablissement);
}

bool ggaProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat,
                  const std::function<void(TOrdreDBReseauModal*)>& parametres = {}) {
  if (o != nullptr && parametres) parametres(o);
  return ExecuterOrdreGenre(o, resultat);
}

TArrayOfNumero* ggaTableau(const std::vector<std::uint32_t>& numeros) {
  auto* tableau = Creer<TArrayOfNumero>();
  for (std::uint32_t n : numeros) tableau->Ajouter(n);
  return tableau;
}

// A unit order on the record given after its existence is checked (else (39, 3, N)).
bool ggaModifier(TNetBase* base, const char* classe, std::uint32_t n, TResultatParCode** resultat, std::uint8_t mode,
                 const std::function<void(TOrdreDBReseauModal*)>& parametres) {
  if (!ExisteGroupeGEP(base, n)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleGroupeGEP, 3, n);
    return false;
  }
  return ggaProcedure(OrdreGroupeGEP(base, classe, mode, n), resultat, parametres);
}

// A correction of a check: the field order run on the record in mode 0, its result dropped.
void ggaCorriger(TNetGenre* table, const char* classe, std::uint32_t numero, std::uint32_t valeur) {
  TResultatParCode* r = nullptr;
  (void)ggaProcedure(OrdreGroupeGEP(table->GetBase(), classe, 0, numero), &r,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
  Liberer(r);
}

}  // namespace

IServicesGroupesGEP* ServicesDesGroupesGEP(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesGroupesGEPEtat::Installe(contexte, &groupesGEPCle, numeroBase);
}

void InstallerServicesGroupesGEP(TContexteApplication& contexte, std::int32_t numeroBase,
                                 IServicesGroupesGEP* services) {
  TServicesGroupesGEPEtat::Installer(contexte, &groupesGEPCle, numeroBase, services);
}

TNetGenre* TableGroupeGEP(TNetBase* base) { return TableDuGenre(base, "GROUPEGEP"); }

bool ExisteGroupeGEP(TNetBase* base, std::uint32_t groupeGEP) {
  TNetGenre* t = TableGroupeGEP(base);
  return groupeGEP != 0 && t != nullptr && t->Curseur() != nullptr && t->Existe(groupeGEP);
}

bool LireGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, TypeGroupeGEP& sortie) {
  return ggaLire(TableGroupeGEP(base), groupeGEP, sortie);
}

std::uint32_t EtablissementPrincipalGroupeGEP(TNetBase* base) {
  IServicesClasses* s = base != nullptr && base->Contexte() != nullptr
                            ? ServicesDesClasses(*base->Contexte(), base->GetNumero())
                            : nullptr;
  return s != nullptr ? s->EtablissementPrincipal() : 0;
}

std::uint32_t ContratCodeVideGroupeGEP(TNetBase* base) {
  IServicesGroupesGEP* s = ggaServices(base);
  return s != nullptr ? s->ContratCodeVide() : 0;
}

bool ExisteContratGroupeGEP(TNetBase* base, std::uint32_t contrat) {
  TNetGenre* t = TableDuGenre(base, "CONTRAT");
  return contrat != 0 && t != nullptr && t->Curseur() != nullptr && t->Existe(contrat);
}

void InitialiserGroupeGEP(TNetBase* base, TypeGroupeGEP& article) {
  article = TypeGroupeGEP{};
  article.Etablissement = EtablissementPrincipalGroupeGEP(base);
  article.Contrat = ContratCodeVideGroupeGEP(base);
}

std::uint32_t IdentGroupeGEP(TNetBase* base, std::uint32_t groupeGEP) {
  return groupeGEP != 0 ? TNetQo::IdentDeNumeroDe(TableGroupeGEP(base), groupeGEP) : 0;
}

std::uint32_t NumeroGroupeGEPDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(TableGroupeGEP(base), ident);
}

bool ChercherGroupeGEPParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroGroupeGEPDIdent(base, ident);
  return n != 0 && TableGroupeGEP(base)->AllerA(n);
}

bool ChercherGroupeGEPParNom(TNetBase* base, std::uint32_t etablissement, std::string_view nom) {
  TNetGenre* t = TableGroupeGEP(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TypeGroupeGEP cle;
  cle.Etablissement = etablissement;
  EcrireTexteCourt(&cle.Nom, LongueurNomGroupeGEP, platform::PremiersCaracteres(nom, LongueurNomGroupeGEP));
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::uint32_t NombreGroupesGEP(TNetBase* base) {
  TNetGenre* t = TableGroupeGEP(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

bool PourChaqueGroupeGEP(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur) {
  for (std::uint32_t n : NumerosSelonIndex(TableGroupeGEP(base), index))
    if (ExisteGroupeGEP(base, n) && visiteur(n)) return true;
  return false;
}

bool PourChaqueGroupeGEPDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                       const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = TableGroupeGEP(base);
  for (std::uint32_t n : NumerosSelonIndex(t, 3)) {
    TypeGroupeGEP g;
    if (!ggaLire(t, n, g) || g.Etablissement != etablissement) continue;
    if (t->AllerA(n) && visiteur(n)) return true;
  }
  return false;
}

std::uint32_t NombreGroupesGEPDEtablissement(TNetBase* base, std::uint32_t etablissement) {
  TNetGenre* t = TableGroupeGEP(base);
  std::uint32_t nombre = 0;
  for (std::uint32_t n : NumerosSelonIndex(t, 3)) {
    TypeGroupeGEP g;
    if (ggaLire(t, n, g) && g.Etablissement == etablissement) ++nombre;
  }
  return nombre;
}

bool PourChaqueGroupeGEPDeContrat(TNetBase* base, std::uint32_t contrat,
                                  const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = TableGroupeGEP(base);
  for (std::uint32_t n : NumerosSelonIndex(t, 3)) {
    TypeGroupeGEP g;
    if (ggaLire(t, n, g) && g.Contrat == contrat && visiteur(n)) return true;
  }
  return false;
}

std::uint32_t GroupesGEPDeContrat(TNetBase* base, std::uint32_t contrat, std::vector<std::uint32_t>& groupes) {
  groupes.clear();
  (void)PourChaqueGroupeGEPDeContrat(base, contrat, [&](std::uint32_t n) {
    groupes.push_back(n);
    return false;
  });
  return static_cast<std::uint32_t>(groupes.size());
}

std::string NomGroupeGEP(TNetBase* base, std::uint32_t groupeGEP) {
  TypeGroupeGEP g;
  return LireGroupeGEP(base, groupeGEP, g) ? LireTexteCourt(&g.Nom) : std::string();
}

std::string TraiteGroupeGEPTexte(TNetBase* base) {
  TypeGroupeGEP g;
  (void)ggaCourant(TableGroupeGEP(base), g);
  return MotBooleenDump(g.Traite);
}

std::string ANFFGroupeGEPTexte(TNetBase* base) {
  TypeGroupeGEP g;
  return ggaCourant(TableGroupeGEP(base), g) ? LireTexteCourt(&g.ANFF) : std::string();
}

std::string EtablissementGroupeGEPTexte(TNetBase* base) {
  TypeGroupeGEP g;
  IServicesGroupesGEP* s = ggaServices(base);
  return ggaCourant(TableGroupeGEP(base), g) && s != nullptr ? s->NomEtablissement(g.Etablissement) : std::string();
}

std::string ContratGroupeGEPTexte(TNetBase* base) {
  TypeGroupeGEP g;
  IServicesGroupesGEP* s = ggaServices(base);
  return ggaCourant(TableGroupeGEP(base), g) && s != nullptr ? s->TexteContrat(g.Contrat) : std::string();
}

std::string DecrireGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t champs, std::string_view suffixe,
                             std::int32_t retrait) {
  TypeGroupeGEP g;
  if (!LireGroupeGEP(base, groupeGEP, g)) return DumpInconnu("GroupeGEP", groupeGEP, retrait, suffixe);
  IServicesGroupesGEP* s = ggaServices(base);
  const auto choisi = [&](std::uint32_t bit) { return (champs & (1u << bit)) != 0; };
  std::vector<std::string> elements;
  if (choisi(0)) elements.push_back(Formater("N°%d;", {groupeGEP}));
  if (choisi(1)) elements.push_back(Formater("Position = %8X;", {static_cast<std::uint32_t>(g.Position)}));
  if (choisi(2)) elements.push_back(Formater("Ident = %d;", {g.Ident}));
  if (choisi(3)) elements.push_back(Formater("Nom = '%s';", {LireTexteCourt(&g.Nom)}));
  if (choisi(4)) elements.push_back(Formater("Effectif = %d;", {g.Effectif}));
  if (choisi(5)) elements.push_back(Formater("Traite = %s;", {MotBooleenDump(g.Traite)}));
  if (choisi(6)) elements.push_back(Formater("ANFF = '%s';", {LireTexteCourt(&g.ANFF)}));
  if (choisi(7))
    elements.push_back(
        Formater("Etablissement = %s;", {s != nullptr ? s->NomEtablissement(g.Etablissement) : std::string()}));
  if (choisi(8))
    elements.push_back(Formater("Contrat = %s;", {s != nullptr ? s->TexteContrat(g.Contrat) : std::string()}));
  // The indentation, then the kind's name.
  return std::string(static_cast<std::size_t>(retrait > 0 ? retrait : 0), ' ') +
         CadreDump("GroupeGEP", 0, champs != 0, elements, suffixe);
}

std::string DecrireGroupeGEPArticle(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t champs,
                                    std::string_view suffixe, std::int32_t retrait) {
  return DecrireGroupeGEP(base, groupeGEP, champs, suffixe, retrait);
}

// A record read from an older layout takes what it lacked from the base: before 11.0 the main
// establishment and the empty-code contract, before 11.0.1 the empty-code contract.
TResultat* ApresLectureGroupeGEP(TNetGenre* table, std::uint32_t numero) {
  auto* g = reinterpret_cast<TypeGroupeGEP*>(table->Article());
  if (g == nullptr || g->FormeLue == 0 || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  TNetBase* base = table->GetBase();
  if (g->FormeLue == 1100) g->Etablissement = EtablissementPrincipalGroupeGEP(base);
  g->Contrat = ContratCodeVideGroupeGEP(base);
  g->FormeLue = 0;
  (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

// The contract: a non-zero one must exist; none (0) is right only when the base has no
// contract with an empty code.
bool ContratCorrectGroupeGEP(TNetGenre* table, const void* article) {
  const auto* g = static_cast<const TypeGroupeGEP*>(article);
  TNetBase* base = table->GetBase();
  if (g->Contrat == 0) return ContratCodeVideGroupeGEP(base) == 0;
  return ExisteContratGroupeGEP(base, g->Contrat);
}

bool EtablissementCorrectGroupeGEP(TNetGenre* table, const void* article) {
  return ggaEtablissementExiste(table->GetBase(), static_cast<const TypeGroupeGEP*>(article)->Etablissement);
}

void CorrigerContratGroupeGEP(TNetGenre* table, std::uint32_t numero) {
  ggaCorriger(table, "TOrdreModifierContratGroupeGEP", numero, ContratCodeVideGroupeGEP(table->GetBase()));
}

void CorrigerEtablissementGroupeGEP(TNetGenre* table, std::uint32_t numero) {
  ggaCorriger(table, "TOrdreModifierEtablissementGroupeGEP", numero,
              EtablissementPrincipalGroupeGEP(table->GetBase()));
}

// One source GEP group: its establishment translated (none: left out), its contract
// translated (none: the empty-code contract here); found again by establishment and name,
// else created; its correspondence recorded.
TResultat* FusionnerGroupeGEP(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || parametres->BaseSource == nullptr || table->Curseur() == nullptr) return nullptr;
  TypeGroupeGEP g;
  std::memcpy(&g, source, sizeof g);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  g.Position = 0;
  g.Ident = 0;
  g.FormeLue = 0;
  if (g.Etablissement == 0 || !TraduireReferenceFusion(parametres, "ETABLISSEMENT", g.Etablissement)) return nullptr;
  if (g.Contrat == 0 || !TraduireReferenceFusion(parametres, "CONTRAT", g.Contrat)) g.Contrat = ContratCodeVideGroupeGEP(base);
  const TPositionGardee garde(table);
  std::uint32_t cible = table->ChercherCle(3, &g);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    const bool cree = CreerGroupeGEPSurModele(base, g, &resultat);
    Liberer(resultat);
    if (!cree) return nullptr;
    cible = table->ChercherCle(3, &g);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

TOrdreDBReseauModal* OrdreGroupeGEP(TNetBase* base, const char* classe, std::uint8_t mode, std::uint32_t groupeGEP,
                                    TArrayOfNumero* tableau) {
  TNetGenre* t = TableGroupeGEP(base);
  if (t == nullptr) return nullptr;
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreGroupeGEP, classe, t, mode, tableau);
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(groupeGEP);
  return o;
}

bool CreerGroupeGEPSurModele(TNetBase* base, const TypeGroupeGEP& modele, TResultatParCode** resultat,
                             std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGroupeGEP(base, "TOrdreCreerGroupeGEPSurModele", mode);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    c->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterCreationGenre(o, resultat);
}

bool CreerGroupeGEP(TNetBase* base, std::uint32_t etablissement, std::string_view nom, TResultatParCode** resultat,
                    std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGroupeGEP(base, "TOrdreCreerGroupeGEP", mode);
  if (o != nullptr) {
    o->SetCardinal(0, etablissement);
    o->SetChaine(1, platform::PremiersCaracteres(nom, LongueurNomGroupeGEP));
  }
  return ExecuterCreationGenre(o, resultat);
}

bool SupprimerGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, TResultatParCode** resultat, std::uint8_t mode) {
  return ggaProcedure(OrdreGroupeGEP(base, "TOrdreSupprimerGroupeGEP", mode, groupeGEP), resultat,
                      [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

bool SupprimerTableauDeGroupesGEP(TNetBase* base, const std::vector<std::uint32_t>& groupesGEP,
                                  TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TArrayOfNumero> tableau(ggaTableau(groupesGEP));
  return ggaProcedure(OrdreGroupeGEP(base, "TOrdreSupprimerTableauDeGroupesGEP", mode, 0, tableau.get()), resultat);
}

bool ModifierNomGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::string_view nom, TResultatParCode** resultat,
                          std::uint8_t mode) {
  return ggaModifier(base, "TOrdreModifierNomGroupeGEP", groupeGEP, resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetChaine(0, platform::PremiersCaracteres(nom, LongueurNomGroupeGEP));
  });
}

bool ModifierEffectifGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t effectif,
                               TResultatParCode** resultat, std::uint8_t mode) {
  return ggaModifier(base, "TOrdreModifierEffectifGroupeGEP", groupeGEP, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, effectif); });
}

bool ModifierTraiteGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, bool traite, TResultatParCode** resultat,
                             std::uint8_t mode) {
  return ggaModifier(base, "TOrdreModifierTraiteGroupeGEP", groupeGEP, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, traite ? 1u : 0u); });
}

bool ModifierANFFGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::string_view anff,
                           TResultatParCode** resultat, std::uint8_t mode) {
  return ggaModifier(base, "TOrdreModifierANFFGroupeGEP", groupeGEP, resultat, mode, [&](TOrdreDBReseauModal* o) {
    o->SetChaine(0, platform::PremiersCaracteres(anff, LongueurANFFGroupeGEP));
  });
}

bool ModifierEtablissementGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t etablissement,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  return ggaModifier(base, "TOrdreModifierEtablissementGroupeGEP", groupeGEP, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, etablissement); });
}

bool ModifierContratGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t contrat,
                              TResultatParCode** resultat, std::uint8_t mode) {
  return ggaModifier(base, "TOrdreModifierContratGroupeGEP", groupeGEP, resultat, mode,
                     [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, contrat); });
}

bool ModifierContratTableauGroupesGEP(TNetBase* base, const std::vector<std::uint32_t>& groupesGEP,
                                      std::uint32_t contrat, TResultatParCode** resultat, std::uint8_t mode) {
  TPossede<TArrayOfNumero> tableau(ggaTableau(groupesGEP));
  return ggaProcedure(OrdreGroupeGEP(base, "TOrdreModifierContratTableauGroupesGEP", mode, 0, tableau.get()),
                      resultat, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, contrat); });
}

}  // namespace brevanor
