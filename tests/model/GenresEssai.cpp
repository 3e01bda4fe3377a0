#include "model/GenresEssai.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "model/OutilsOrdres.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/administration/Modalites.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/Contrats.h"
#include "model/reference/Disciplines.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/ElevesGEP.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/Interlocuteurs.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

using TNE = TypeNombreEssai;
using TME = TypeLibelleEssai;
static_assert(sizeof(TypePonderationEssai) == sizeof(TypePonderation));

constexpr std::array essaiChampsNombre{
    ChampEntier("Position", offsetof(TNE, Position), 0),
    ChampEntier("Ident", offsetof(TNE, Ident), 4),
    ChampEntier("Valeur", offsetof(TNE, Valeur), 8),
};
constexpr std::array essaiChampsMatiere{
    ChampEntier("Ident", offsetof(TME, Ident), 0),
    ChampTexte("Libelle", offsetof(TME, Libelle), 4, 20),
};
constexpr std::array<std::uint8_t, 1> essaiCleMatiere{1};
constexpr std::array essaiIndexMatiere{TIndexGenre{3, essaiCleMatiere, false}};

// The subjects have a protected default record and a few orders.
constexpr std::array<const char*, 1> essaiMatieresParDefaut{"MatiereEssai/AUCUNE"};
constexpr std::span<const TChampGenre> essaiCM{essaiChampsMatiere};
constinit const TClasseOrdreGenre essaiOrdresMatiere[] = {
    {"TOrdreCreerMatieresEssaiParDefaut", &GenreLibelleEssai, essaiCM, FormeOrdre::ParDefaut},
    {"TOrdreCreerMatiereEssaiSurModele", &GenreLibelleEssai, essaiCM, FormeOrdre::CreerSurModele},
    {"TOrdreSupprimerMatiereEssai", &GenreLibelleEssai, essaiCM, FormeOrdre::Supprimer},
    {"TOrdreSupprimerToutesLesMatieresEssai", &GenreLibelleEssai, essaiCM, FormeOrdre::SupprimerTout},
    {"TOrdreModifierLibelleMatiereEssai", &GenreLibelleEssai, essaiCM, FormeOrdre::ModifierChamp, 1, "Libelle"},
    {"TOrdreModifierLibelleTableauMatieresEssai", &GenreLibelleEssai, essaiCM, FormeOrdre::ModifierChampTableau, 1,
     "Libelle", "TOrdreModifierLibelleMatiereEssai"},
};

using TLE = TypeLienEssai;
constexpr std::array essaiChampsLien{
    ChampEntier("Ident", offsetof(TLE, Ident), 0),
    ChampReference("NumeroPartition", offsetof(TLE, Partition), 4, "PARTITIONESSAI", "Partition inexistante", 11),
    ChampReference("NumeroAlternance", offsetof(TLE, Alternance), 8, "ALTERNANCE", "Alternance inexistante", 11),
    ChampEntier("Valeur", offsetof(TLE, Valeur), 12),
    ChampTexte("Nom", offsetof(TLE, Nom), 16, 12),
};
constexpr std::span<const TChampGenre> essaiCL{essaiChampsLien};
constinit const TClasseOrdreGenre essaiOrdresLien[] = {
    {"TOrdreSupprimerLienEssai", &GenreLienEssai, essaiCL, FormeOrdre::Supprimer},
    {"TOrdreModifierPartitionLienEssai", &GenreLienEssai, essaiCL, FormeOrdre::ModifierChamp, 1, "NumeroPartition"},
};
constexpr std::array essaiVerificateursLien{
    TVerificateurGenre{1, nullptr, "TOrdreModifierPartitionLienEssai", true},
    TVerificateurGenre{2, "Alternance", nullptr, true},
};
constexpr std::array essaiDumpLien{
    TElementDump{"Partition = %d;", 1},
    TElementDump{"Alternance = %d;", 2},
    TElementDump{"Valeur = %d;", 3},
    TElementDump{"Nom = '%s';", 4},
};
constexpr std::array<std::int32_t, 5> essaiDecalagesLien1300{0, 4, 8, -1, 12};
constexpr std::array essaiAnciennesLien{TFormeAncienne{1300, 20, essaiDecalagesLien1300}};

constexpr TGenreTable essaiNombre(const char* nom, std::uint32_t module) {
  return {.Nom = nom, .ClasseTable = "TNetEssai", .Module = module, .TailleMemoire = sizeof(TNE), .TailleReseau = 12,
          .Champs = essaiChampsNombre};
}

}  // namespace

const TGenreTable& GenreRelationEssai = GenreRelationCoursRessource;
constinit const TGenreTable GenrePartitionEssai = essaiNombre("PARTITIONESSAI", 902);
const TGenreTable& GenreAlternanceEssai = GenreAlternance;
const TGenreTable& GenreMatiereEssai = GenreMatiere;
constinit const TGenreTable GenreLibelleEssai{.Nom = "LIBELLEESSAI", .ClasseTable = "TNetMatiereEssai", .Module = 904,
                                              .TailleMemoire = sizeof(TME), .TailleReseau = 25,
                                              .Champs = essaiChampsMatiere, .Index = essaiIndexMatiere,
                                              .ParDefaut = essaiMatieresParDefaut, .ChampLibelle = 1,
                                              .Ordres = essaiOrdresMatiere};
const TGenreTable& GenrePonderationEssai = GenrePonderation;
constinit const TGenreTable GenreNonFusionneEssai = [] {
  TGenreTable g = essaiNombre("NONFUSIONNEESSAI", 905);
  g.Fusion = FusionGenre::Aucune;
  return g;
}();
constinit const TGenreTable GenreLienEssai{.Nom = "LIENESSAI", .ClasseTable = "TNetLienEssai", .Module = 906,
                                           .TailleMemoire = sizeof(TLE), .TailleReseau = 29, .Champs = essaiChampsLien,
                                           .Verificateurs = essaiVerificateursLien, .Dump = essaiDumpLien,
                                           .Anciennes = essaiAnciennesLien, .Ordres = essaiOrdresLien};

void EnregistrerGenresEssai() {
  for (const TGenreTable* g :
       {&GenreRelationEssai, &GenrePartitionEssai, &GenreAlternanceEssai, &GenreMatiereEssai, &GenreLibelleEssai,
        &GenrePonderationEssai, &GenreLienEssai, &GenreNonFusionneEssai})
    if (GenreParNom(g->Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(*g)) << g->Nom << " " << DefautDeclaration(*g);
    }
}

TypeAlternance AlternanceEssai(const std::string& code) {
  TypeAlternance a = TAlternance::Initialiser();
  a.Numerateur = 1;
  EcrireTexteCourt(&a.Code, 3, code);
  return a;
}

std::string TexteResultat(TResultat* r) {
  if (r == nullptr) return {};
  std::string t = r->Message();
  for (std::int32_t i = 0; i < r->NombreResultats(); ++i) t += " | " + TexteResultat(r->Resultat(i));
  return t;
}

namespace {
TNetSessionDeTravail* essaiSession(TNetBase*) { return Creer<TSessionOrdres>(); }
}  // namespace

void BaseGenresEssai::SetUp() {
  EnregistrerGenresEssai();
  InitialiserOrdresEssai();
  TTypeInterlocuteur* type = TGestionnaireTypesInterlocuteur::TypeDeClasse(TTypeInterlocuteurOrdres::ClasseStatique());
  auto* interlocuteur = Creer<TInterlocuteurReseau>(type, nullptr);
  interlocuteur->SetComportement(&TComportementLocal::ClasseStatique());
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurParDefaut(interlocuteur);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &essaiSession);
  contexte.DefinirNumeroBaseCourante(0);
  ServicesEmploiDuTemps(contexte, 0).References = &references;
  base->DeclarerTablesDe(registre != nullptr ? *registre : RegistreGenresTables());
}

void BaseGenresEssai::TearDown() { Liberer(base); }

void BaseGenresEssai::Rouvrir() {
  TResultat* r = base->EcrireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << r->Message();
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &essaiSession);
  base->DeclarerTablesDe(registre != nullptr ? *registre : RegistreGenresTables());
  r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
}

TResultat* BaseGenresEssai::Relire() {
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &essaiSession);
  base->DeclarerTablesDe(registre != nullptr ? *registre : RegistreGenresTables());
  return base->LireFichiers(nullptr);
}

std::uint32_t BaseGenresEssai::Ajouter(const TGenreTable& genre, const void* article) {
  std::vector<std::uint8_t> copie(static_cast<const std::uint8_t*>(article),
                                  static_cast<const std::uint8_t*>(article) + genre.TailleMemoire);
  // A test kind standing for a kind now registered: its record zero-filled to the table's size.
  copie.resize(std::max(copie.size(), std::size_t{Table(genre)->Genre().TailleMemoire}), 0);
  std::uint32_t numero = 0;
  TErreur* e = Table(genre)->Creer(copie.data(), numero);
  EXPECT_EQ(e, nullptr) << (e != nullptr ? e->Message() : "");
  return numero;
}

namespace {
// The first name "p0", "p1", ... (or with another prefix) that the kind does not hold yet
// (its names are a unique key).
template <typename Pris>
std::string NomLibreEssai(const Pris& pris, const char* prefixe = "p") {
  for (std::uint32_t i = 0;; ++i) {
    std::string nom = prefixe + std::to_string(i);
    if (!pris(nom)) return nom;
  }
}
}  // namespace

std::uint32_t BaseGenresEssai::AjouterNombre(const TGenreTable& genre, std::uint32_t valeur) {
  // A relation gets its default record (the value is not one of its fields).
  if (&genre == &GenreRelationCoursRessource) {
    const TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
    return Ajouter(genre, &r);
  }
  // A period (the kind now registered) gets a name of its value: its names are a unique key.
  if (&Table(genre)->Genre() == &GenrePeriode) {
    TypePeriode p = InitialiserPeriode();
    EcrireTexteCourt(&p.Libelle, LargeurLibellePeriode, "Essai " + std::to_string(valeur));
    return Ajouter(GenrePeriode, &p);
  }
  if (&genre == &GenreAlternance) {
    TypeAlternance a = TAlternance::Initialiser();
    a.Numerateur = valeur;
    for (std::uint32_t i = 0;; ++i) {
      const std::string code = "e" + std::to_string(i);
      if (TAlternance::NumeroDeCode(base, code) != 0) continue;
      EcrireTexteCourt(&a.Code, 3, code);
      break;
    }
    return Ajouter(genre, &a);
  }
  // A forecast class gets a name of its value (its names are a unique key) and no level; a
  // service of forecast classes is a father of no class.
  if (&Table(genre)->Genre() == &GenreClassePrev) {
    TypeClassePrev c = TClassePrev::Initialiser();
    const std::string nom = "C" + std::to_string(valeur);
    c.Nom.Longueur = static_cast<std::uint8_t>(nom.size());
    nom.copy(c.Nom.Caracteres, nom.size());
    return Ajouter(GenreClassePrev, &c);
  }
  if (&Table(genre)->Genre() == &GenreServiceClassePrev) {
    TypeServiceClassePrev v;
    TServicesClassePrev::Initialiser(base, v);
    v.EstPere = 1;
    v.Effectif = static_cast<std::int32_t>(valeur);
    return Ajouter(GenreServiceClassePrev, &v);
  }
  // A modality (the kind now registered) gets a code of its own: its codes are a unique key.
  if (&Table(genre)->Genre() == &GenreModalite) {
    TypeModalite m;
    for (std::uint32_t i = valeur;; ++i) {
      const std::string code = std::to_string(i % 100);
      if (TModalite::NumeroDeCode(base, code) != 0) continue;
      EcrireTexteCourt(&m.Code, 2, code);
      break;
    }
    return Ajouter(GenreModalite, &m);
  }
  // A discipline (the kind now registered) gets a name of its own, "d0" for the first (as
  // DisciplineEssai): its names are a unique key.
  if (&Table(genre)->Genre() == &GenreDiscipline) {
    TypeDiscipline d;
    d.NombrePoste = valeur;
    for (std::uint32_t i = 0;; ++i) {
      const std::string nom = "d" + std::to_string(i);
      if (TDiscipline::ChercherNom(base, nom)) continue;
      EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, nom);
      break;
    }
    return Ajouter(GenreDiscipline, &d);
  }
  // A class (the kind now registered) gets a name of its own, "c0" for the first, and the
  // value as its head count: its names are a unique key.
  if (&Table(genre)->Genre() == &GenreTableClasse) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    c.Effectif = valeur;
    for (std::uint32_t i = 0;; ++i) {
      const std::string nom = "c" + std::to_string(i);
      if (TAccesClasses::NumeroDeNom(base, nom) != 0) continue;
      EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
      break;
    }
    return Ajouter(GenreTableClasse, &c);
  }
  // A partition (the kind now registered) gets a name of its own, "p0" for the first, and
  // the value as its colour: its (class, name) pairs are a unique key.
  if (&Table(genre)->Genre() == &GenreTablePartition) {
    TypePartition p;
    p.CouleurParties = valeur;
    EcrireTexteCourt(&p.Nom, LongueurNomPartition, NomLibreEssai([&](const std::string& nom) { return TPartition::ChercherParNom(base, 0, nom); }));
    return Ajouter(GenreTablePartition, &p);
  }
  // A teacher (the kind now registered) gets a name of its own, "p0" for the first, and the
  // value as its count of courses at once (0 read as 1): its names are a unique key.
  if (&Table(genre)->Genre() == &GenreTableProfesseur) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    if (valeur != 0) p.NombreDOccurences = valeur;
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, NomLibreEssai([&](const std::string& nom) { return TAccesProfesseurs::ChercherNomPrenom(base, nom, ""); }));
    return Ajouter(GenreTableProfesseur, &p);
  }
  // A class part (the kind now registered) gets a name of its own, "p0" for the first, no
  // partition and the value as its head count: names are unique within a partition.
  if (&Table(genre)->Genre() == &GenreTablePartieDeClasse) {
    TypePartieDeClasse p;
    TAccesPartiesDeClasse::InitialiserArticle(p);
    p.Effectif = valeur;
    EcrireTexteCourt(&p.Nom, LongueurNomPartieDeClasse, NomLibreEssai([&](const std::string& nom) { return TAccesPartiesDeClasse::ChercherParNom(base, 0, nom) != 0; }));
    return Ajouter(GenreTablePartieDeClasse, &p);
  }
  // A group (the kind now registered) gets a name of its own, "g0" for the first, and the
  // value as its head count: its names are a unique key.
  if (&Table(genre)->Genre() == &GenreTableGroupe) {
    TypeGroupe g;
    TAccesGroupes::InitialiserArticle(base, g);
    g.Effectif = valeur;
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe,
                     NomLibreEssai([&](const std::string& nom) { return TAccesGroupes::ChercherParNom(base, nom) != 0; }, "g"));
    return Ajouter(GenreTableGroupe, &g);
  }
  // A room (the kind now registered) gets a name of its own, "s0" for the first, the base's
  // default site (made when missing: a room always has a site) and the value as its count of
  // courses at once (0 read as 1).
  if (&Table(genre)->Genre() == &GenreTableSalle) {
    if (TSite::NumeroSiteParDefaut(base) == 0) {
      TResultatParCode* r = nullptr;
      EXPECT_TRUE(CreerSitesParDefaut(base, &r));
      Liberer(r);
    }
    TypeSalle s = TAccesSalles::InitialiserArticle(base);
    if (valeur != 0) s.NombreDOccurences = valeur;
    EcrireTexteCourt(&s.Nom, LongueurNomSalle,
                     NomLibreEssai([&](const std::string& nom) { return TAccesSalles::ChercherParNom(base, nom); }, "s"));
    return Ajouter(GenreTableSalle, &s);
  }
  // An establishment (the kind now registered) gets a national number of its own, "E0" for
  // the first, and a name of its value: its numbers are a unique key.
  if (&Table(genre)->Genre() == &GenreEtablissement) {
    TypeEtablissement e = TEtablissement::Initialiser();
    e.RangEtablissement = TEtablissement::NumeroPrincipal(base) != 0 ? 1 : 0;
    EcrireTexteCourt(&e.Nom, 255, "Etablissement " + std::to_string(valeur));
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE,
                     NomLibreEssai([&](const std::string& n) { return TEtablissement::NumeroDeNumeroRNE(base, n) != 0; }, "E"));
    return Ajouter(GenreEtablissement, &e);
  }
  // A contract (the kind now registered) gets a code of its own, a letter or a digit: its
  // codes are a unique key.
  if (&Table(genre)->Genre() == &GenreContrat) {
    TypeContrat c = TContrat::Initialiser();
    EcrireTexteCourt(&c.LabelLong, LongueurLabelLongContrat, "Contrat " + std::to_string(valeur));
    for (char code : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
      if (TContrat::NumeroDeCode(base, std::string(1, code)) == 0) {
        EcrireTexteCourt(&c.Code, LongueurCodeContrat, std::string(1, code));
        break;
      }
    return Ajouter(GenreContrat, &c);
  }
  // A GEP division (the kind now registered) gets a name of its own, "dv0" for the first, the
  // main establishment, the empty contract and the value as its head count.
  if (&Table(genre)->Genre() == &GenreDivisionGEP) {
    TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
    d.Effectif = static_cast<std::int32_t>(valeur);
    EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP,
                     NomLibreEssai([&](const std::string& n) { return TDivisionGEP::NumeroParPartieNom(base, n, false) != 0; }, "dv"));
    return Ajouter(GenreDivisionGEP, &d);
  }
  // A GEP student (the kind now registered) gets a surname of its own, "g0" for the first, and
  // the value as its IdPrv: surname, first name and birth date are a unique key.
  if (&Table(genre)->Genre() == &GenreEleveGEP) {
    TypeEleveGEP e = TEleveGEP::InitialiserArticle(base);
    e.IdPrv = static_cast<std::int32_t>(valeur);
    EcrireTexteCourt(&e.Nom, LargeurNomEleveGEP,
                     NomLibreEssai([&](const std::string& n) { return TEleveGEP::ChercherParNomPrenomDate(base, n, "", 0); }, "g"));
    return Ajouter(GenreEleveGEP, &e);
  }
  // A kind of the system whose first unique index is on one text (the labelled lists, the
  // regimes, countries, cities): an article of a label of its own ("e0" for the first); value 0
  // of a kind with an empty article is that article (found, or made).
  const TGenreTable& reel = Table(genre)->Genre();
  {
    std::vector<std::uint8_t> article(reel.TailleMemoire, 0);
    if (reel.ChampVide >= 0 && valeur == 0) {
      const std::uint32_t vide = NumeroVideGenre(Table(genre));
      return vide != 0 ? vide : Ajouter(reel, article.data());
    }
    const auto index = std::find_if(reel.Index.begin(), reel.Index.end(), [&](const TIndexGenre& i) {
      return i.Unique && reel.Champs[i.Champs[0]].Forme == FormeChamp::Texte;
    });
    if (index != reel.Index.end()) {
      const TChampGenre& c = reel.Champs[index->Champs[0]];
      EcrireTexteCourt(article.data() + c.Memoire, c.Taille, NomLibreEssai([&](const std::string& nom) {
        std::vector<std::uint8_t> cle(reel.TailleMemoire, 0);
        EcrireTexteCourt(cle.data() + c.Memoire, c.Taille, nom);
        return Table(genre)->ChercherCle(index->Numero, cle.data()) != 0;
      }, "e"));
      return Ajouter(reel, article.data());
    }
  }
  // A record of a number: its field "Valeur" holds the value.
  std::vector<std::uint8_t> a(std::max<std::size_t>(sizeof(TNE), genre.TailleMemoire), 0);
  const std::int32_t champ = genre.Champ("Valeur");
  std::memcpy(a.data() + (champ >= 0 ? genre.Champs[static_cast<std::size_t>(champ)].Memoire : offsetof(TNE, Valeur)),
              &valeur, 4);
  return Ajouter(genre, a.data());
}

std::uint32_t BaseGenresEssai::AjouterMatiere(const std::string& libelle) {
  TypeMatiere a;
  EcrireTexteCourt(&a.Libelle, LongueurLibelleMatiere, libelle);
  return Ajouter(GenreMatiere, &a);
}

std::uint32_t BaseGenresEssai::AjouterLibelle(const std::string& libelle) {
  TME a;
  EcrireTexteCourt(&a.Libelle, 20, libelle);
  return Ajouter(GenreLibelleEssai, &a);
}

}  // namespace brevanor::test
