// The timetable facade: refusal lists and their routines, the facade of each base slot and
// the second form with its transaction, running an order with its announcements around it
// (held topics, courses gone during the order, suspended publication), failures kept or
// raised, and the consultation mode refusing course orders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

// A timetable order whose work is given by the test; it can carry refusals out.
class TOrdreEssaiFacade : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreEssaiFacade)

 public:
  using TOrdreEmploiDuTemps::TOrdreEmploiDuTemps;
  TResultat* Traiter() override { return Travail ? Travail(this) : nullptr; }
  std::function<TResultat*(TOrdreEssaiFacade*)> Travail;
  TypeRefusMultiple Refus;
};

}  // namespace

BV_DEFINIR_CLASSE(TOrdreEssaiFacade, TOrdreEmploiDuTemps)

namespace {

TEST(RefusEmploiDuTemps, RoutinesDesListesDeRefus) {
  TypeRefusMultiple refus;
  TEmploiDuTemps::AjouterRefus(refus, 3);
  TEmploiDuTemps::AjouterRefus(refus, 3);
  EXPECT_EQ(refus, (TypeRefusMultiple{{3, 2}}));

  TypeRefusMultiple cible{{1, 1}, {5, 1}};
  TEmploiDuTemps::FusionnerRefus(cible, TypeRefusMultiple{{1, 2}});
  EXPECT_EQ(cible, (TypeRefusMultiple{{1, 3}, {5, 1}}));
  TEmploiDuTemps::FusionnerRefus(cible, TypeRefusMultiple{{7, 4}, {5, 2}});  // a new code goes at the end
  EXPECT_EQ(cible, (TypeRefusMultiple{{1, 3}, {5, 3}, {7, 4}}));

  // Bits in rising order, each adding one course to its code.
  TypeRefusMultiple raisons{{12, 1}};
  TEmploiDuTemps::AjouterRaisons(raisons, 1u << 31 | 1u << 12 | 1u << 0);
  EXPECT_EQ(raisons, (TypeRefusMultiple{{12, 2}, {0, 1}, {31, 1}}));

  EXPECT_EQ(TEmploiDuTemps::EnsembleRaisons(TEmploiDuTemps::RefusParDefaut()), 1u << 30);
  EXPECT_EQ(TEmploiDuTemps::RefusParDefaut(), (TypeRefusMultiple{{30, 1}}));
  EXPECT_EQ(TEmploiDuTemps::EnsembleRaisons({}), 0u);
  EXPECT_EQ(TEmploiDuTemps::EnsembleRaisons({{40, 1}, {2, 5}, {32, 1}}), 1u << 2);
}

TEST(RefusEmploiDuTemps, RefusDePlacement) {
  struct Cas {
    TypeRefusPlacement refus;
    bool refuse;
  };
  for (const Cas& cas : {Cas{{}, false}, Cas{{{}, 32, 0}, true}, Cas{{{7}, 32, 0}, false}, Cas{{{7}, 0, 1}, true},
                         Cas{{{}, 0, 1}, true}})
    EXPECT_EQ(TEmploiDuTemps::EstRefuse(cas.refus), cas.refuse) << cas.refus.Raison << " " << int{cas.refus.Refuse};
  TypeRefusPlacement r{{4, 5}, 512, 1};
  TEmploiDuTemps::InitialiserRefusPlacement(r);
  EXPECT_EQ(r, TypeRefusPlacement{});
}

// An element is 8 bytes on the wire: the code, three filler bytes, the count.
TEST(RefusEmploiDuTemps, ListeDeRefusSurLeFil) {
  TContexteApplication contexte;
  auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  TOrdreEmploiDuTemps::EcrireRefusMultiple(f.get(), {{30, 1}, {3, 258}});
  const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  EXPECT_EQ(octets, (std::vector<std::uint8_t>{2, 0, 0, 0, 30, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 2, 1, 0, 0}));
  // Filler bytes are not read.
  auto l = CreerPossede<TFormatterOrdres>(
      new platform::TFluxMemoire(std::vector<std::uint8_t>{1, 0, 0, 0, 9, 0xAA, 0xBB, 0xCC, 0xFF, 0xFF, 0xFF, 0xFF}),
      &contexte, true);
  TypeRefusMultiple lu;
  TOrdreEmploiDuTemps::LireRefusMultiple(l.get(), lu);
  EXPECT_EQ(lu, (TypeRefusMultiple{{9, -1}}));
}

class FacadeEmploiDuTemps : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
    ASSERT_TRUE(base->Publisher()->Abonner({"API", "TEmploiDuTemps"}, this,
                                           [this](TPublisher*, const TSujet& reste, const void* objet) {
                                             std::string t = TPublisher::TexteSujet(reste);
                                             if (objet == nullptr) t += "(vide)";
                                             annonces.push_back(t);
                                           }));
  }
  void TearDown() override {
    base->Publisher()->Desabonner(this);
    BaseCoursEssai::TearDown();
  }
  TOrdreEssaiFacade* Ordre(std::function<TResultat*(TOrdreEssaiFacade*)> travail) {
    auto* o = Creer<TOrdreEssaiFacade>(&contexte, 0u);
    o->Travail = std::move(travail);
    return o;
  }
  // Writes the place into the course through the timetable access.
  TResultat* Deplacer(std::uint32_t cours, std::uint32_t place) {
    if (!TableCours()->AllerA(cours)) return Creer<TErreurArticleInexistant>();
    reinterpret_cast<TypeCours*>(TableCours()->Article())->Place = place;
    return Acces()->EnregistrerCoursCourant();
  }
  std::string Sujet(std::int32_t genre, std::uint32_t cours) const {
    return MotEvenementSujet(genre) + "." + std::to_string(cours) + ".";
  }

  TEmploiDuTemps* facade = nullptr;
  std::vector<std::string> annonces;
};

TEST_F(FacadeEmploiDuTemps, UneFacadeParBaseTenueParLeContexte) {
  EXPECT_EQ(TEmploiDuTemps::Instance(contexte, 0), facade);
  EXPECT_EQ(ServicesEmploiDuTemps(contexte, 0).Facade, facade);
  EXPECT_EQ(facade->GetAcces(), Acces());
  TEmploiDuTemps* autre = TEmploiDuTemps::Instance(contexte, 3);
  ASSERT_NE(autre, nullptr);
  EXPECT_NE(autre, facade);
  EXPECT_EQ(TEmploiDuTemps::Instance(contexte, 4), nullptr);
  EXPECT_EQ(TEmploiDuTemps::Instance(contexte, -1), nullptr);
  // Freed by its owner: the slot and the base's services forget it; the next use makes another.
  facade->Free();
  EXPECT_EQ(ServicesEmploiDuTemps(contexte, 0).Facade, nullptr);
  facade = TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(ServicesEmploiDuTemps(contexte, 0).Facade, facade);
  // A facade installed before is kept; the slot's is still answered.
  TEmploiDuTemps* troisieme = TEmploiDuTemps::Instance(contexte, 2);
  ServicesEmploiDuTemps(contexte, 1).Facade = troisieme;
  EXPECT_NE(TEmploiDuTemps::Instance(contexte, 1), troisieme);
  EXPECT_EQ(ServicesEmploiDuTemps(contexte, 1).Facade, troisieme);
}

// The second form with option 1 keeps what its orders did in its own transaction, rolled
// back when it is freed; with option 0 the changes stay.
TEST_F(FacadeEmploiDuTemps, LaSecondeFormeAnnuleSaTransaction) {
  const std::uint32_t cours = CreerCours(Modele(3));
  for (std::uint8_t option : {std::uint8_t{1}, std::uint8_t{0}}) {
    TPossede<TEmploiDuTemps> seconde = CreerPossede<TEmploiDuTemps>(&contexte, option);
    EXPECT_EQ(seconde->GetTransaction() != nullptr, option == 1);
    EXPECT_NE(TEmploiDuTemps::Instance(contexte, 0), seconde.get());
    EXPECT_TRUE(seconde->ExecuterAnnonce(Ordre([&](TOrdreEssaiFacade*) { return Deplacer(cours, 9); }),
                                         std::vector<std::uint32_t>{cours}, ES_AvantModification,
                                         ES_ApresModification));
    EXPECT_EQ(Lire(cours).Place, 9u);
    seconde.reset();
    EXPECT_EQ(Lire(cours).Place, option == 1 ? 3u : 9u) << int{option};
    EXPECT_EQ(dynamic_cast<TNetBaseZoK*>(base)->GetTransactionCourante(), nullptr);
  }
}

// Before: kind 3 for each course and its kind-4 topic held; a publication on a held topic
// waits for the release; after: a course deleted during the order is announced deleted.
TEST_F(FacadeEmploiDuTemps, AnnoncesAutourDeLOrdre) {
  const std::uint32_t garde = CreerCours(Modele(3));
  const std::uint32_t supprime = CreerCours(Modele(5));
  std::vector<std::string> pendant;
  const std::vector<std::uint32_t> liste{supprime, garde};
  EXPECT_TRUE(facade->ExecuterAnnonce(Ordre([&](TOrdreEssaiFacade*) -> TResultat* {
                                        TSujet sujet;
                                        base->Publisher()->SujetAPI("TEmploiDuTemps", ES_ApresModification, sujet,
                                                                    garde);
                                        EXPECT_TRUE(base->Publisher()->EstRetenu(sujet));
                                        EXPECT_TRUE(base->Publisher()->Retenue);
                                        base->Publisher()->PublierAPI("TEmploiDuTemps", ES_ApresModification,
                                                                      nullptr, garde);
                                        pendant = annonces;
                                        EXPECT_TRUE(TCours::Supprimer(base, supprime));
                                        return Deplacer(garde, 8);
                                      }),
                                      liste, ES_AvantModification, ES_ApresModification));
  const std::vector<std::string> avant{Sujet(ES_AvantModification, supprime), Sujet(ES_AvantModification, garde)};
  EXPECT_EQ(pendant, avant);  // the held publication waited
  std::vector<std::string> attendues = avant;
  attendues.push_back(Sujet(ES_ApresModification, garde) + "(vide)");  // released before the announcements
  attendues.push_back(Sujet(ES_ApresSuppression, supprime) + "(vide)");
  attendues.push_back(Sujet(ES_ApresModification, garde));
  EXPECT_EQ(annonces, attendues);
  TSujet sujet;
  base->Publisher()->SujetAPI("TEmploiDuTemps", ES_ApresModification, sujet, garde);
  EXPECT_FALSE(base->Publisher()->EstRetenu(sujet));

  // A missing course is skipped for the other kinds; a creation announces the created courses.
  annonces.clear();
  std::uint32_t cree = 0;
  EXPECT_TRUE(facade->ExecuterAnnonce(
      Ordre([&](TOrdreEssaiFacade*) -> TResultat* {
        cree = CreerCours(Modele(2));
        return nullptr;
      }),
      {}, ES_AvantCreation, ES_ApresCreation, {}, [&] { return std::vector<std::uint32_t>{cree, 999}; }));
  EXPECT_EQ(annonces, (std::vector<std::string>{Sujet(ES_ApresCreation, cree)}));
}

// Each course of a list is announced with its own record lent, under the facade's class name,
// and the course table's position is given back after each publication, whatever a subscriber
// moved it to.
TEST_F(FacadeEmploiDuTemps, ChaqueCoursAnnonceAvecSonArticle) {
  const std::uint32_t a = CreerCours(Modele(3));
  const std::uint32_t b = CreerCours(Modele(6));
  const std::uint32_t c = CreerCours(Modele(9));
  std::vector<std::uint32_t> places;
  std::vector<std::uint32_t> positions;
  ASSERT_TRUE(base->Publisher()->Abonner({"API", "TEmploiDuTemps", MotEvenementSujet(ES_AvantModification)}, &places,
                                         [&](TPublisher*, const TSujet&, const void* objet) {
                                           positions.push_back(TypeQo::ArticleCourant(TableCours()->Curseur()));
                                           places.push_back(objet != nullptr
                                                                ? static_cast<const TypeCours*>(objet)->Place
                                                                : 0u);
                                           EXPECT_TRUE(TableCours()->AllerA(c));
                                         }));
  ASSERT_TRUE(TableCours()->AllerA(b));
  facade->NotifierAvant(std::vector<std::uint32_t>{a, c, 999, b}, ES_ApresModification, ES_AvantModification);
  base->Publisher()->Desabonner(&places);
  EXPECT_EQ(places, (std::vector<std::uint32_t>{3, 9, 6}));  // the missing course is not announced
  EXPECT_EQ(positions, (std::vector<std::uint32_t>{b, b, b}));
  EXPECT_EQ(TypeQo::ArticleCourant(TableCours()->Curseur()), b);
  EXPECT_EQ(annonces, (std::vector<std::string>{Sujet(ES_AvantModification, a), Sujet(ES_AvantModification, c),
                                                Sujet(ES_AvantModification, b)}));
  // Each course's kind-4 topic is held (the missing one's too), until its release.
  for (const std::uint32_t cours : {a, c, 999u, b}) {
    TSujet sujet;
    base->Publisher()->SujetAPI("TEmploiDuTemps", ES_ApresModification, sujet, cours);
    EXPECT_TRUE(base->Publisher()->EstRetenu(sujet)) << cours;
    base->Publisher()->Relacher(sujet);
  }
}

// With no subscription and no topic held, the announcements of a list leave the course and
// relation tables as the announcements with a subscriber to another topic leave them: each
// table's current record read again into its buffer with no current index, or, when no course
// reaches them (missing courses announced other than as a deletion), the tables untouched.
TEST_F(FacadeEmploiDuTemps, AnnoncesSansAbonneLaissentLesTablesCommeAvecUnAbonne) {
  const std::uint32_t a = CreerCours(Modele(3));
  const std::uint32_t b = CreerCours(Modele(6));
  base->Publisher()->Desabonner(this);
  struct TEtat {
    std::uint32_t Courant = 0;
    std::int32_t Index = 0;
    std::size_t Pile = 0;
    std::vector<std::uint8_t> Tampon;
    bool operator==(const TEtat&) const = default;
  };
  struct TEtats {
    TEtat Cours, Relations;
    std::int32_t Statut = 0;
    bool operator==(const TEtats&) const = default;
  };
  const auto etat = [](TNetQo* table) {
    TEtat e;
    if (table == nullptr || table->Curseur() == nullptr) return e;
    const TypeQo* q = TypeQo::Etat(table->Curseur());
    e = {q->NumeroCourant, q->IndexCourant, q->Positions.size(), std::vector<std::uint8_t>(q->Tampon, q->Tampon + q->Taille)};
    return e;
  };
  // Course b current through index 1 and its buffer changed; the relations' buffer changed.
  const auto preparer = [&] {
    void* curseur = TableCours()->Curseur();
    ASSERT_GT(TypeQo::Etat(curseur)->Index.size(), 1u);
    ASSERT_TRUE(TypeQo::AllerAPosition(curseur, 1, TypeQo::PositionDeArticle(curseur, b, 1)));
    ASSERT_EQ(TypeQo::ArticleCourant(curseur), b);
    ASSERT_EQ(TypeQo::Etat(curseur)->IndexCourant, 1);
    reinterpret_cast<TypeCours*>(TableCours()->Article())->Place = 77;
    if (TNetQo* r = TRelationCoursRessource::Table(base); r != nullptr && r->Curseur() != nullptr) {
      TypeQo* q = TypeQo::Etat(r->Curseur());
      if (q->Taille > 0) q->Tampon[0] = 0x5A;
    }
    QoStatut = -7;
  };
  const auto annoncer = [&](const std::vector<std::uint32_t>& liste, std::int32_t annonce) {
    preparer();
    const TEtats avant{etat(TableCours()), etat(TRelationCoursRessource::Table(base)), QoStatut};
    facade->NotifierAvant(liste, ES_ApresModification, annonce);
    return std::pair(avant, TEtats{etat(TableCours()), etat(TRelationCoursRessource::Table(base)), QoStatut});
  };
  struct Cas {
    std::vector<std::uint32_t> liste;
    std::int32_t annonce;
    bool touchees;
  };
  for (const Cas& cas : {Cas{{a, b}, ES_AvantModification, true}, Cas{{999}, ES_AvantModification, false},
                         Cas{{999, 0}, ES_AvantCreation, false}, Cas{{999}, ES_ApresModification, true},
                         Cas{{999}, ES_ApresSuppression, true}, Cas{{999, a}, ES_AvantModification, true},
                         Cas{{a, 999}, ES_AvantSuppression, true}, Cas{{}, ES_ApresModification, false}}) {
    SCOPED_TRACE(::testing::Message() << cas.liste.size() << " cours, annonce " << cas.annonce);
    ASSERT_TRUE(base->Publisher()->SansAbonneNiRetenue());
    const auto [avantCourt, courte] = annoncer(cas.liste, cas.annonce);
    ASSERT_TRUE(base->Publisher()->Abonner({"API", "AutreFacade"}, this, [](TPublisher*, const TSujet&, const void*) {}));
    ASSERT_FALSE(base->Publisher()->SansAbonneNiRetenue());
    const auto [avantLong, longue] = annoncer(cas.liste, cas.annonce);
    base->Publisher()->Desabonner(this);
    EXPECT_EQ(avantCourt, avantLong);
    EXPECT_EQ(courte, longue);
    EXPECT_EQ(courte == avantCourt, !cas.touchees);
    if (cas.touchees) {
      EXPECT_EQ(courte.Cours.Courant, b);
      EXPECT_EQ(courte.Cours.Index, -1);
      EXPECT_EQ(reinterpret_cast<const TypeCours*>(courte.Cours.Tampon.data())->Place, 6u);
    }
  }
  EXPECT_TRUE(annonces.empty());
}

// Suspended publication: nothing is held nor announced, and the order still runs.
TEST_F(FacadeEmploiDuTemps, PublicationSuspendue) {
  const std::uint32_t cours = CreerCours(Modele(3));
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  zok->SuspendrePublication();
  EXPECT_TRUE(facade->ExecuterAnnonce(Ordre([&](TOrdreEssaiFacade*) {
                                        TSujet sujet;
                                        base->Publisher()->SujetAPI("TEmploiDuTemps", ES_ApresModification, sujet,
                                                                    cours);
                                        EXPECT_FALSE(base->Publisher()->EstRetenu(sujet));
                                        return Deplacer(cours, 7);
                                      }),
                                      std::vector<std::uint32_t>{cours}, ES_AvantModification,
                                      ES_ApresModification));
  EXPECT_EQ(Lire(cours).Place, 7u);
  EXPECT_TRUE(annonces.empty());
  zok->ReprendrePublication();
  // In a transaction without journal publication is suspended too.
  TTransactionGardee t(zok->DebuterTransaction(true));
  EXPECT_TRUE(zok->PublicationSuspendue());
  facade->NotifierAvant(std::vector<std::uint32_t>{cours}, 0, ES_AvantModification);
  EXPECT_TRUE(annonces.empty());
}

// A failed order: the default refusal, its error kept as the last result; with LeverErreurs
// the error is raised. An exception passes after the announcements and the freeing.
TEST_F(FacadeEmploiDuTemps, EchecsGardesOuLeves) {
  const std::uint32_t cours = CreerCours(Modele(3));
  const std::vector<std::uint32_t> liste{cours};
  TypeRefusMultiple r = facade->ExecuterLot(Ordre([&](TOrdreEssaiFacade*) -> TResultat* {
                                              (void)Deplacer(cours, 6);
                                              return Creer<TErreurOperationRefusee>();
                                            }),
                                            liste, ES_AvantModification, ES_ApresModification,
                                            [] { return TypeRefusMultiple{{4, 1}}; });
  EXPECT_EQ(r, TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(Lire(cours).Place, 3u);  // the order path undid it
  ASSERT_TRUE(facade->DernierResultat());
  EXPECT_NE(facade->DernierResultat()->Message().find("TErreurOperationRefusee"), std::string::npos);

  // Success: the order's refusals, the last result emptied.
  TOrdreEssaiFacade* ok = Ordre([](TOrdreEssaiFacade* o) -> TResultat* {
    TEmploiDuTemps::AjouterRefus(o->Refus, 4);
    return nullptr;
  });
  EXPECT_EQ(facade->ExecuterLot(ok, liste, ES_AvantModification, ES_ApresModification,
                                [ok]() -> const TypeRefusMultiple& { return ok->Refus; }),
            (TypeRefusMultiple{{4, 1}}));
  EXPECT_FALSE(facade->DernierResultat());

  facade->LeverErreurs = true;
  annonces.clear();
  EXPECT_THROW((void)facade->ExecuterAnnonce(Ordre([](TOrdreEssaiFacade*) { return Creer<TErreurArgumentsInvalides>(); }),
                                             liste, ES_AvantModification, ES_ApresModification),
               EResultat);
  facade->LeverErreurs = false;
  EXPECT_THROW((void)facade->ExecuterAnnonce(
                   Ordre([](TOrdreEssaiFacade*) -> TResultat* { throw std::runtime_error("panne"); }), liste,
                   ES_AvantModification, ES_ApresModification),
               std::runtime_error);
  const std::vector<std::string> deux{Sujet(ES_AvantModification, cours), Sujet(ES_ApresModification, cours)};
  std::vector<std::string> attendues = deux;
  attendues.insert(attendues.end(), deux.begin(), deux.end());
  EXPECT_EQ(annonces, attendues);
}

// On a base opened for consultation a course order changes nothing and is refused.
TEST_F(FacadeEmploiDuTemps, LaConsultationRefuseLesOrdresDeCours) {
  const std::uint32_t cours = CreerCours(Modele(3));
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  bool traite = false;
  TypeRefusPlacement refus{{}, 0, 0};
  const bool succes = facade->ExecuterAnnonce(Ordre([&](TOrdreEssaiFacade*) {
                                                traite = true;
                                                return Deplacer(cours, 9);
                                              }),
                                              std::vector<std::uint32_t>{cours}, ES_AvantModification,
                                              ES_ApresModification, [&](bool s) { refus.Refuse = s ? 0 : 1; });
  EXPECT_FALSE(succes);
  EXPECT_FALSE(traite);
  EXPECT_TRUE(TEmploiDuTemps::EstRefuse(refus));
  EXPECT_EQ(Lire(cours).Place, 3u);
}

TEST_F(FacadeEmploiDuTemps, NotifierRessourcesParGenre) {
  std::vector<std::string> sujets;
  std::vector<std::uint32_t> recus;
  ASSERT_TRUE(base->Publisher()->Abonner({"API", "ressource"}, &sujets,
                                         [&](TPublisher*, const TSujet& reste, const void* objet) {
                                           sujets.push_back(TPublisher::TexteSujet(reste));
                                           recus = *static_cast<const std::vector<std::uint32_t>*>(objet);
                                         }));
  facade->NotifierRessources(2, std::vector<std::uint32_t>{4, 6});
  facade->NotifierRessources(9, std::vector<std::uint32_t>{1});
  base->Publisher()->Desabonner(&sujets);
  ASSERT_EQ(sujets.size(), 2u);
  EXPECT_NE(sujets[0], sujets[1]);
  EXPECT_EQ(sujets[1], "???.");
  EXPECT_EQ(recus, (std::vector<std::uint32_t>{1}));
}

// The compaction lock through the facade: +1, then -1 back to 0; a plain compaction leaves
// the level alone. No course is announced.
TEST_F(FacadeEmploiDuTemps, VerrouDeCompactage) {
  const std::uint32_t cours = CreerCours(Modele(3));
  facade->BloquerCompactage();
  facade->BloquerCompactage();
  EXPECT_EQ(ModifierVerrouCompactage(contexte, 0, 0), 2);
  facade->DebloquerCompactage(std::vector<std::uint32_t>{cours});
  facade->CompacterCours(std::vector<std::uint32_t>{cours});
  EXPECT_EQ(ModifierVerrouCompactage(contexte, 0, 0), 1);
  facade->DebloquerCompactage(std::vector<std::uint32_t>{cours});
  EXPECT_EQ(ModifierVerrouCompactage(contexte, 0, 0), 0);
  EXPECT_TRUE(annonces.empty());
  EXPECT_TRUE(TCours::Existe(base, cours));
}

}  // namespace
}  // namespace brevanor::test
