// The room accessors, the checks of a room's courses at once and capacity, the rooms as the
// genre 4 of the class services, the services of the kinds not built yet and the procedures.
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/RelaisRessourcesClasses.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Sites.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TS = TypeSalle;

TNetGenre* salaTable(TNetBase* base) { return TAccesSalles::Table(base); }

// The room's record; false (a blank record) when missing.
bool salaLire(TNetBase* base, std::uint32_t salle, TS& s) {
  s = TS{};
  TNetGenre* t = salaTable(base);
  return t != nullptr && salle != 0 && TypeQo::LireArticle(t->Curseur(), salle, &s);
}

// The room kind's own services of a base: the meeting rooms and the violations from their
// kinds' tables when the base has them (none: nothing names a room), no occupancy counted.
class TServicesSallesCables : public IServicesSalles {
 public:
  explicit TServicesSallesCables(TNetBase* base) : Base(base) {}

  std::vector<std::uint32_t> RelationsSessionRencontreDeSalle(std::uint32_t salle) override {
    return ArticlesReferencant(TableDuGenre(Base, TableRencontres), "Salle", salle);
  }
  TResultat* ModifierSalleRelationSessionRencontre(std::uint32_t relation, std::uint32_t salle,
                                                   std::uint8_t mode) override {
    TNetGenre* t = TableDuGenre(Base, TableRencontres);
    auto* o = t != nullptr ? dynamic_cast<TOrdreDBReseauUnitaire*>(
                                 CreerOrdreGenre(t->Genre(), "TOrdreModifierSalleRelationSessionRencontreProfSalle", t, mode))
                           : nullptr;
    if (o == nullptr) return Creer<TResultatParCode>(ModuleSalle, 9, salle);
    o->SetNumeroCible(relation);
    o->SetCardinal(0, salle);
    TResultatParCode* r = nullptr;
    (void)ExecuterOrdreGenre(o, &r);
    return r;
  }
  TResultat* SupprimerRelationsSessionRencontre(const std::vector<std::uint32_t>& relations,
                                                std::uint8_t mode) override {
    return Tableau(TableRencontres, "TOrdreSupprimerTableauDeRelationsSessionRencontreProfSalle", relations, mode);
  }
  std::vector<std::uint32_t> ProfesseursEnSession(std::uint32_t salle, std::uint32_t session) override {
    std::vector<std::uint32_t> professeurs;
    TNetGenre* t = TableDuGenre(Base, TableRencontres);
    if (t == nullptr) return professeurs;
    const TGenreTable& g = t->Genre();
    const std::int32_t cs = g.Champ("SessionRencontre"), cp = g.Champ("Professeur");
    if (cs < 0 || cp < 0) return professeurs;
    std::vector<std::uint8_t> article(g.TailleMemoire);
    for (std::uint32_t r : ArticlesReferencant(t, "Salle", salle)) {
      if (!TypeQo::LireArticle(t->Curseur(), r, article.data())) continue;
      std::uint32_t s = 0, p = 0;
      std::memcpy(&s, article.data() + g.Champs[static_cast<std::size_t>(cs)].Memoire, 4);
      std::memcpy(&p, article.data() + g.Champs[static_cast<std::size_t>(cp)].Memoire, 4);
      if (s == session) professeurs.push_back(p);
    }
    return professeurs;
  }
  bool ViolationsDeSalle(std::uint32_t salle) override {
    return !ArticlesNommant(TableDuGenre(Base, TableViolations), "SALLE", salle).empty();
  }
  TResultat* SupprimerViolationsDeSalle(std::uint32_t salle) override {
    return Tableau(TableViolations, "TOrdreSupprimerTableauDeViolations",
                   ArticlesNommant(TableDuGenre(Base, TableViolations), "SALLE", salle), 0);
  }
  std::uint32_t PicOccupation(std::uint32_t, const TypeDomaineHebdomadaire&) override { return 0; }
  std::uint32_t CompteOccupation(std::uint32_t, std::uint32_t, std::uint32_t) override { return 0; }
  bool MarqueOccupation(std::uint32_t, std::uint32_t, std::uint32_t) override { return false; }

  TNetBase* Base;

 private:
  static constexpr const char* TableRencontres = "RELATIONSESSIONRENCONTREPROFSALLE";
  static constexpr const char* TableViolations = "VIOLATION";

  // The kind's array order on the records (a kind without it refuses 9).
  TResultat* Tableau(const char* nom, const char* classe, const std::vector<std::uint32_t>& numeros, std::uint8_t mode) {
    if (numeros.empty()) return nullptr;
    TNetGenre* t = TableDuGenre(Base, nom);
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
    TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(t->Genre(), classe, t, mode, tableau.get()) : nullptr;
    if (o == nullptr) return Creer<TResultatParCode>(ModuleSalle, 9, NumeroAucun);
    TResultatParCode* r = nullptr;
    (void)ExecuterOrdreGenre(o, &r);
    return r;
  }
};

struct TServicesSallesBase {
  IServicesSalles* Installe = nullptr;  // not owned
  std::unique_ptr<TServicesSallesCables> Propres;
  bool Partagee = false;  // the walks' shared occupancy flag
};
using TEtatSalles = TEtatsParBase<TServicesSallesBase>;
const char salaCle = 0;

TServicesSallesBase& salaEtat(TContexteApplication& contexte, std::int32_t numero) {
  return TEtatSalles::Obtenir(contexte, &salaCle, numero);
}

// The reads of genre 4 from the room table; the others passed on.
class TSallesDuGenre : public TRelaisRessourcesClasses {
 public:
  TSallesDuGenre(TNetBase* base, IRessourcesClasses* suivant) : TRelaisRessourcesClasses(suivant), Base(base) {}
  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    if (genre != 4) return TRelaisRessourcesClasses::Existe(genre, numero);
    return TAccesSalles::Existe(Base, numero) && numero != TAccesSalles::NumeroVide(Base);
  }
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override {
    return genre == 4 ? TAccesSalles::GetNom(Base, numero) : TRelaisRessourcesClasses::Nom(genre, numero, format);
  }
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    return genre == 4 ? TAccesSalles::NumeroVide(Base) : TRelaisRessourcesClasses::NumeroVide(genre);
  }
  // A room's head count is its capacity (0: not given, unlimited).
  std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) override {
    return genre == 4 ? TAccesSalles::GetCapacite(Base, numero) : TRelaisRessourcesClasses::Effectif(genre, numero);
  }
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override {
    if (genre != 4) return TRelaisRessourcesClasses::ListeRessources(genre);
    const std::uint32_t vide = TAccesSalles::NumeroVide(Base);
    std::vector<std::uint32_t> salles;
    (void)TAccesSalles::PourChaque(Base, 0, [&](std::uint32_t s) {
      if (s != vide) salles.push_back(s);
      return false;
    });
    return salles;
  }
  std::uint32_t NumeroCourant(std::uint8_t genre) override {
    return genre == 4 ? TAccesSalles::Courante(Base) : TRelaisRessourcesClasses::NumeroCourant(genre);
  }
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (genre != 4) return TRelaisRessourcesClasses::PositionnerCourant(genre, numero);
    TNetGenre* t = salaTable(Base);
    return t != nullptr && t->AllerA(numero);
  }
  std::uint32_t NombreDOccurences(std::uint8_t genre, std::uint32_t numero) override {
    return genre == 4 ? TAccesSalles::GetNombreDOccurences(Base, numero)
                      : TRelaisRessourcesClasses::NombreDOccurences(genre, numero);
  }
  std::uint32_t SiteDeSalle(std::uint32_t salle) override { return TAccesSalles::GetSite(Base, salle); }

  TNetBase* Base;
};

using TSallesDuGenreEtat = TEtatsParBase<std::unique_ptr<TSallesDuGenre>>;
const char sallesDuGenreCle = 0;

// A unit order of the room kind on the table's current room (nil when the base has no rooms).
TOrdreDBReseauModal* salaOrdre(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = salaTable(base);
  return t != nullptr ? CreerOrdreGenre(GenreTableSalle, classe, t, mode, tableau) : nullptr;
}

bool salaProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

}  // namespace

// ---------------------------------------------------------------------------
// Services

IServicesSalles* ServicesSalles(TContexteApplication& contexte, std::int32_t numeroBase) {
  TServicesSallesBase& e = salaEtat(contexte, numeroBase);
  return e.Installe != nullptr ? e.Installe : e.Propres.get();
}

IServicesSalles* ServicesSallesDe(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesSalles(*base->Contexte(), base->GetNumero()) : nullptr;
}

void InstallerServicesSalles(TContexteApplication& contexte, std::int32_t numeroBase, IServicesSalles* services) {
  salaEtat(contexte, numeroBase).Installe = services;
}

void DeclarerServicesSallesDeBase(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TServicesSallesBase& e = salaEtat(*base->Contexte(), base->GetNumero());
  if (e.Propres == nullptr)
    e.Propres = std::make_unique<TServicesSallesCables>(base);
  else
    e.Propres->Base = base;
}

bool OccupationPartageeSalles(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr && salaEtat(*base->Contexte(), base->GetNumero()).Partagee;
}

// Raised during a walk through room groups, the former value put back at its end.
void LeverOccupationPartageeSalles(TNetBase* base, bool valeur, bool* ancienne) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  bool& partagee = salaEtat(*base->Contexte(), base->GetNumero()).Partagee;
  if (ancienne != nullptr) *ancienne = partagee;
  partagee = valeur;
}

IRessourcesClasses* InstallerSallesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = TSallesDuGenreEtat::Obtenir(*base->Contexte(), &sallesDuGenreCle, base->GetNumero());
  if (lien != nullptr && s.Classes == lien.get()) {
    lien->Base = base;
    return s.Classes;
  }
  lien = std::make_unique<TSallesDuGenre>(base, s.Classes);
  s.Classes = lien.get();
  return s.Classes;
}

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TAccesSalles::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreTableSalle);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

TypeSalle TAccesSalles::InitialiserArticle(TNetBase* base) {
  TS s;
  s.NombreDOccurences = 1;
  s.Site = SiteParDefaut(base);
  s.SalleGEP = SalleGEPParDefaut();
  return s;
}

std::uint32_t TAccesSalles::SiteParDefaut(TNetBase* base) { return TSite::NumeroSiteParDefaut(base); }

std::uint32_t TAccesSalles::NumeroVide(TNetBase* base) { return NumeroVideGenre(salaTable(base)); }

bool TAccesSalles::EstVideCourante(TNetBase* base) {
  const std::uint32_t n = Courante(base);
  return n != 0 && n == NumeroVide(base);
}

std::uint32_t TAccesSalles::GetIdent(TNetBase* base, std::uint32_t salle) {
  TS s;
  return salaLire(base, salle, s) ? s.Ident : 0;
}

std::uint32_t TAccesSalles::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = salaTable(base);
  std::uint32_t n = 0;
  return t != nullptr && ident != 0 && t->NumeroDIdent(ident, n) ? n : 0;
}

bool TAccesSalles::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && salaTable(base)->AllerA(n);
}

bool TAccesSalles::ChercherParNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = salaTable(base);
  if (t == nullptr) return false;
  TS cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomSalle, nom);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

bool TAccesSalles::ChercherVide(TNetBase* base) { return ChercherParNom(base, ""); }

bool TAccesSalles::Existe(TNetBase* base, std::uint32_t salle) {
  TNetGenre* t = salaTable(base);
  return t != nullptr && t->Existe(salle);
}

bool TAccesSalles::LireArticle(TNetBase* base, std::uint32_t salle, TypeSalle& sortie) {
  return salaLire(base, salle, sortie);
}

std::uint32_t TAccesSalles::Courante(TNetBase* base) {
  TNetGenre* t = salaTable(base);
  const std::uint32_t n = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return t != nullptr && t->Existe(n) ? n : 0;
}

std::string TAccesSalles::GetNom(TNetBase* base, std::uint32_t salle) {
  TS s;
  return salaLire(base, salle, s) ? LireTexteCourt(&s.Nom) : std::string();
}

std::uint32_t TAccesSalles::GetNombreDOccurences(TNetBase* base, std::uint32_t salle) {
  TS s;
  return salaLire(base, salle, s) ? s.NombreDOccurences : 0;
}

bool TAccesSalles::AccueillePlusieursCours(TNetBase* base, std::uint32_t salle, std::uint32_t* nombre) {
  const std::uint32_t n = GetNombreDOccurences(base, salle);
  if (nombre != nullptr) *nombre = n;
  return n > 1;
}

bool TAccesSalles::EstSimple(TNetBase* base, std::uint32_t salle) { return GetNombreDOccurences(base, salle) == 1; }

bool TAccesSalles::EstGroupe(TNetBase* base, std::uint32_t salle) { return GetNombreDOccurences(base, salle) > 1; }

std::uint8_t TAccesSalles::GetGenreSalle(TNetBase* base, std::uint32_t salle) {
  if (!Existe(base, salle)) return GS_Inexistante;
  const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(base, salle);
  if (EstGroupe(base, salle)) return groupe != 0 ? GS_GroupeImbrique : GS_Groupe;
  if (groupe == 0) return GS_Simple;
  return TRelationSalles::GroupeDeSalle(base, groupe) != 0 ? GS_SimpleDansGroupeImbrique : GS_SimpleDansGroupe;
}

std::uint32_t TAccesSalles::GetSite(TNetBase* base, std::uint32_t salle) {
  TS s;
  return salaLire(base, salle, s) ? s.Site : 0;
}

std::uint32_t TAccesSalles::GetCapacite(TNetBase* base, std::uint32_t salle) {
  TS s;
  return salaLire(base, salle, s) ? s.Capacite : 0;
}

bool TAccesSalles::EstExtraite(TNetBase* base, std::uint32_t salle, bool suivreGroupes) {
  TS s;
  if (!salaLire(base, salle, s)) return false;
  if (s.EstExtraite != 0) return true;
  if (!suivreGroupes && s.NombreDOccurences <= 1) return false;
  const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(base, salle);
  TS g;
  return racine != 0 && salaLire(base, racine, g) && g.EstExtraite != 0;
}

std::string TAccesSalles::GetNombreDOccurencesTexte(TNetBase* base, std::uint32_t salle) {
  return std::to_string(GetNombreDOccurences(base, salle));
}

std::string TAccesSalles::GetCapaciteTexte(TNetBase* base, std::uint32_t salle) {
  const std::uint32_t c = GetCapacite(base, salle);
  return c == 0 ? "-" : std::to_string(c);
}

std::string TAccesSalles::GetNomSite(TNetBase* base, std::uint32_t salle) {
  return TSite::NomSite(base, GetSite(base, salle));
}

std::string TAccesSalles::GetInfos(TNetBase* base, std::uint32_t salle) {
  TS s;
  return salaLire(base, salle, s) ? LireTexteCourt(&s.Infos) : std::string();
}

std::string TAccesSalles::GetNomGroupe(TNetBase* base, std::uint32_t salle, bool parentheses, bool espace) {
  const std::string nom = GetNom(base, TRelationSalles::GroupeDeSalle(base, salle));
  if (nom.empty() || !parentheses) return nom;
  return (espace ? " (" : "(") + nom + ")";
}

std::uint32_t TAccesSalles::Nombre(TNetBase* base) {
  TNetGenre* t = salaTable(base);
  return t != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

bool TAccesSalles::PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = salaTable(base);
  if (t == nullptr) return false;
  std::vector<std::uint32_t> salles;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, index); n != 0) salles.push_back(n);
  const TPositionGardee garde(t);
  for (std::uint32_t n : salles)
    if (t->AllerA(n) && visiteur(n)) return true;
  return false;
}

bool TAccesSalles::PourChaqueSalleDeSite(TNetBase* base, std::uint32_t site,
                                         const std::function<bool(std::uint32_t)>& visiteur) {
  return PourChaque(base, 3, [&](std::uint32_t n) { return GetSite(base, n) == site && visiteur(n); });
}

bool TAccesSalles::PourChaqueSalleDeSalleGEP(TNetBase* base, std::uint32_t salleGEP,
                                             const std::function<bool(std::uint32_t)>& visiteur) {
  TS s;
  return PourChaque(base, 3, [&](std::uint32_t n) { return salaLire(base, n, s) && s.SalleGEP == salleGEP && visiteur(n); });
}

bool TAccesSalles::PourChaqueGroupe(TNetBase* base, std::int32_t index,
                                    const std::function<bool(std::uint32_t)>& visiteur) {
  return PourChaque(base, index, [&](std::uint32_t n) { return EstGroupe(base, n) && visiteur(n); });
}

std::vector<std::uint32_t> TAccesSalles::SallesDeSite(TNetBase* base, std::uint32_t site) {
  std::vector<std::uint32_t> salles;
  (void)PourChaqueSalleDeSite(base, site, [&](std::uint32_t n) {
    salles.push_back(n);
    return false;
  });
  return salles;
}

std::vector<std::uint32_t> TAccesSalles::SallesDeSalleGEP(TNetBase* base, std::uint32_t salleGEP) {
  return ArticlesReferencant(salaTable(base), "SalleGEP", salleGEP);
}

std::uint32_t TAccesSalles::NombreSallesDePremierNiveau(TNetBase* base) {
  const std::uint32_t vide = NumeroVide(base);
  std::uint32_t nombre = 0;
  (void)PourChaque(base, 0, [&](std::uint32_t n) {
    if (n != vide && (EstGroupe(base, n) || TRelationSalles::GroupeDeSalle(base, n) == 0)) ++nombre;
    return false;
  });
  return nombre;
}

std::uint32_t TAccesSalles::NombreSallesExtraites(TNetBase* base, bool suivreGroupes) {
  std::uint32_t nombre = 0;
  (void)PourChaque(base, 0, [&](std::uint32_t n) {
    if (EstExtraite(base, n, suivreGroupes)) ++nombre;
    return false;
  });
  return nombre;
}

bool TAccesSalles::CapaciteTotale(TNetBase* base, std::uint32_t salle, std::uint32_t& total) {
  const std::uint32_t c = GetCapacite(base, salle);
  if (c == 0) {
    total = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    return false;
  }
  total += c;
  return true;
}

std::vector<std::uint32_t> TAccesSalles::ProfesseursEnSession(TNetBase* base, std::uint32_t salle,
                                                              std::uint32_t session) {
  IServicesSalles* s = ServicesSallesDe(base);
  return s != nullptr ? s->ProfesseursEnSession(salle, session) : std::vector<std::uint32_t>{};
}

std::string TAccesSalles::NomsSalles(TNetBase* base, const std::vector<std::uint32_t>& salles,
                                     std::string_view separateur) {
  std::string noms;
  for (std::size_t i = 0; i < salles.size(); ++i) {
    if (i != 0) noms += separateur;
    noms += GetNom(base, salles[i]);
  }
  return noms;
}

std::uint32_t TAccesSalles::Utilisations(TNetBase* base, std::uint32_t salle, std::uint32_t masque) {
  return UtilisationsGenre(salaTable(base), salle, masque);
}

std::uint32_t TAccesSalles::DerniereUtilisation(TNetBase* base) { return DerniereUtilisationGenre(salaTable(base)); }

std::uint32_t TAccesSalles::VerifierNombreDOccurences(TNetBase* base, std::uint32_t salle, std::uint32_t valeur,
                                                      std::uint32_t& borne, std::string& texte) {
  borne = 0;
  texte.clear();
  if (valeur == 0) {
    borne = 1;
    return 11;
  }
  if (valeur > NombreDOccurencesMaxSalle) {
    borne = NombreDOccurencesMaxSalle;
    return 10;
  }
  if (!Existe(base, salle)) return 6;
  const std::uint32_t actuel = GetNombreDOccurences(base, salle);
  const std::uint32_t somme = TRelationSalles::SommeOccurrencesMembres(base, salle, MS_Simples | MS_Groupes);
  if (actuel <= 1) {
    if (valeur == 1) return 0;
    if (TRelationSalles::GroupeDeSalle(base, salle) != 0) return 2;
    return valeur < somme ? 8 : 1;
  }
  IServicesSalles* s = ServicesSallesDe(base);
  const std::uint32_t pic = s != nullptr ? s->PicOccupation(salle, TypeDomaineHebdomadaire::AnneeEntiere()) : 0;
  if (valeur == 1) {
    if (somme > 0) {
      borne = somme;
      return 9;
    }
    borne = pic;
    return pic > 1 ? 12 : 5;
  }
  if (valeur < pic) {
    borne = pic;
    return 7;
  }
  if (valeur < somme) {
    borne = somme;
    return 8;
  }
  borne = pic;
  if (valeur < actuel) return 4;
  const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(base, salle);
  if (groupe == 0) return 0;
  const std::uint32_t d = GetNombreDOccurences(base, groupe);
  const std::uint32_t e = TRelationSalles::SommeOccurrencesMembres(base, groupe, MS_Simples | MS_Groupes);
  if (std::uint64_t{d} + actuel >= std::uint64_t{valeur} + e) return 3;
  texte = Formater("%d-%d", {d, e - actuel});
  borne = d + actuel - e;
  return 13;
}

std::uint32_t TAccesSalles::VerifierCapacite(TNetBase* base, std::uint32_t salle, std::uint32_t valeur,
                                             std::uint32_t& capacite, std::map<std::uint32_t, std::uint32_t>* enAttente) {
  capacite = 0;
  if (!Existe(base, salle)) return 0;
  const auto lue = [&](std::uint32_t n) {
    if (enAttente != nullptr)
      if (const auto it = enAttente->find(n); it != enAttente->end()) return it->second;
    return GetCapacite(base, n);
  };
  if (valeur != 0) {
    if (TRelationSalles::GroupeDeSalle(base, salle) != 0) {
      for (std::uint32_t g : TRelationSalles::GroupesAscendants(base, salle, false)) {
        const std::uint32_t c = lue(g);
        if (c != 0 && c > valeur) {
          capacite = c;
          return 2;
        }
      }
    } else if (EstGroupe(base, salle)) {
      std::uint32_t plusPetite = 0;
      for (std::uint32_t m : TRelationSalles::SallesMembres(base, salle, MS_Simples | MS_Groupes | MS_Descendre)) {
        const std::uint32_t c = lue(m);
        if (c != 0 && c < valeur && (plusPetite == 0 || c < plusPetite)) plusPetite = c;
      }
      if (plusPetite != 0) {
        capacite = plusPetite;
        return 3;
      }
    }
  }
  if (enAttente != nullptr) (*enAttente)[salle] = valeur;
  return 1;
}

std::string TAccesSalles::DecrireArticle(TNetBase* base, std::uint32_t salle, std::uint64_t champs,
                                         std::string_view suffixe, std::int32_t retrait, bool details, bool parIdent) {
  TNetGenre* t = salaTable(base);
  if (t == nullptr) return DumpInconnu("Salle", salle, retrait, suffixe);
  return brevanor::DecrireArticle(t, salle, champs, suffixe, retrait, details ? 1 : 0, parIdent);
}

bool TraduireSalleFusion(TNetParametresFusion* parametres, std::uint32_t& salle) {
  return TraduireReferenceFusion(parametres, GenreTableSalle.Nom, salle);
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerSalleSurModele(TNetBase* base, const TypeSalle& modele, TResultatParCode** resultat, std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(salaOrdre(base, "TOrdreCreerSalleSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return salaProcedure(o, resultat, true);
}

bool CreerSalle(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = salaOrdre(base, "TOrdreCreerSalle", mode);
  if (o != nullptr) {
    TS s;
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    o->SetChaine(0, LireTexteCourt(&s.Nom));
  }
  return salaProcedure(o, resultat, true);
}

bool CreerSallesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return salaProcedure(salaOrdre(base, "TOrdreCreerSallesParDefaut", mode), resultat);
}

bool SupprimerSalle(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = salaOrdre(base, "TOrdreSupprimerSalle", mode);
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return salaProcedure(o, resultat);
}

bool SupprimerTableauDeSalles(TNetBase* base, TArrayOfNumero* salles, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return salaProcedure(salaOrdre(base, "TOrdreSupprimerTableauDeSalles", mode, salles), resultat);
}

namespace {
bool salaChamp(TNetBase* base, const char* classe, std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode,
               TArrayOfNumero* salles = nullptr) {
  TOrdreDBReseauModal* o = salaOrdre(base, classe, mode, salles);
  if (o != nullptr) o->SetCardinal(0, valeur);
  return salaProcedure(o, resultat);
}
bool salaTexte(TNetBase* base, const char* classe, std::string_view texte, std::uint32_t largeur,
               TResultatParCode** resultat, std::uint8_t mode, TArrayOfNumero* salles = nullptr) {
  TOrdreDBReseauModal* o = salaOrdre(base, classe, mode, salles);
  if (o != nullptr) {
    TTexteCourt<255> t;
    EcrireTexteCourt(&t, largeur, texte);
    o->SetChaine(0, LireTexteCourt(&t));
  }
  return salaProcedure(o, resultat);
}
}  // namespace

bool ModifierNomSalle(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode) {
  return salaTexte(base, "TOrdreModifierNomSalle", nom, LongueurNomSalle, resultat, mode);
}
bool ModifierNombreDOccurencesSalle(TNetBase* base, std::uint32_t valeur, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  return salaChamp(base, "TOrdreModifierNombreDOccurencesSalle", valeur, resultat, mode);
}
bool ModifierNombreDOccurencesTableauSalles(TNetBase* base, TArrayOfNumero* salles, std::uint32_t valeur,
                                            TResultatParCode** resultat, std::uint8_t mode) {
  return salaChamp(base, "TOrdreModifierNombreDOccurencesTableauSalles", valeur, resultat, mode, salles);
}
bool ModifierCapaciteSalle(TNetBase* base, std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode) {
  return salaChamp(base, "TOrdreModifierCapaciteSalle", valeur, resultat, mode);
}
bool ModifierCapaciteTableauSalles(TNetBase* base, TArrayOfNumero* salles, std::uint32_t valeur,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return salaChamp(base, "TOrdreModifierCapaciteTableauSalles", valeur, resultat, mode, salles);
}
bool ModifierSiteSalle(TNetBase* base, std::uint32_t site, TResultatParCode** resultat, std::uint8_t mode) {
  return salaChamp(base, "TOrdreModifierSiteSalle", site, resultat, mode);
}
bool ModifierSiteSalleNumero(TNetBase* base, std::uint32_t salle, std::uint32_t site, TResultatParCode** resultat,
                             std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = salaTable(base);
  if (t == nullptr) return false;
  const TPositionGardee garde(t);
  if (!t->AllerA(salle)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(ModuleSalle, 3, salle), resultat);
    return false;
  }
  return ModifierSiteSalle(base, site, resultat, mode);
}
bool ModifierSalleGEPSalle(TNetBase* base, std::uint32_t salleGEP, TResultatParCode** resultat, std::uint8_t mode) {
  return salaChamp(base, "TOrdreModifierSalleGEPSalle", salleGEP, resultat, mode);
}
bool ModifierInfosSalle(TNetBase* base, std::string_view infos, TResultatParCode** resultat, std::uint8_t mode) {
  return salaTexte(base, "TOrdreModifierInfosSalle", infos, LongueurInfosSalle, resultat, mode);
}
bool ModifierInfosTableauSalles(TNetBase* base, TArrayOfNumero* salles, std::string_view infos,
                                TResultatParCode** resultat, std::uint8_t mode) {
  return salaTexte(base, "TOrdreModifierInfosTableauSalles", infos, LongueurInfosSalle, resultat, mode, salles);
}

}  // namespace brevanor
