// Room groups: the walks up and down the groups, whether a room may join a group, the checks
// of the relations, the priorities of a base before 11 and the merge of relations.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/objects/Version.h"
#include "model/OutilsFusion.h"
#include "model/OutilsSalles.h"
#include "model/timetable/Disponibilite.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class GroupesDeSalles : public BaseSallesOrdres {
 protected:
  // G (3 courses at once, 20 seats) holds A and H (2 at once), H holds C.
  void SetUp() override {
    BaseSallesOrdres::SetUp();
    g = Salle("G", 3, 20);
    a = Salle("A");
    h = Salle("H", 2);
    c = Salle("C");
    (void)Membre(g, a, 1);
    (void)Membre(g, h, 2);
    (void)Membre(h, c, 1);
  }
  std::uint32_t Raisons(std::uint32_t groupe, std::uint32_t salle, std::uint32_t capacite = 0,
                        std::uint32_t occurrences = 10, std::uint32_t siteGroupe = 0) {
    std::uint32_t raisons = 0;
    const std::uint32_t r = TRelationSalles::VerifierRattachement(base, groupe, salle, capacite, false, nullptr, &raisons,
                                                                  occurrences, siteGroupe != 0 ? siteGroupe : site);
    EXPECT_EQ(r == 0, raisons != 0) << raisons;
    return raisons;
  }
  std::uint32_t g = 0, a = 0, h = 0, c = 0;
};

TEST_F(GroupesDeSalles, WalksUpAndDownTheGroups) {
  const std::uint32_t seule = Salle("Seule");
  EXPECT_EQ(TRelationSalles::GroupeDeSalle(base, seule), 0u);
  EXPECT_EQ(TRelationSalles::GroupeRacineDeSalle(base, seule), 0u);
  EXPECT_EQ(TRelationSalles::GroupeDeSalle(base, a), g);
  EXPECT_EQ(TRelationSalles::GroupeRacineDeSalle(base, a), g);
  EXPECT_EQ(TRelationSalles::GroupeRacineDeSalle(base, c), g);
  EXPECT_EQ(TRelationSalles::GroupesAscendants(base, c, true), (std::vector<std::uint32_t>{c, h, g}));
  EXPECT_EQ(TAccesSalles::GetGenreSalle(base, c), GS_SimpleDansGroupeImbrique);
  EXPECT_EQ(TAccesSalles::GetGenreSalle(base, h), GS_GroupeImbrique);
  EXPECT_EQ(TAccesSalles::GetGenreSalle(base, a), GS_SimpleDansGroupe);
  EXPECT_EQ(TRelationSalles::SallesMembres(base, g, MS_Simples | MS_Groupes | MS_Descendre),
            (std::vector<std::uint32_t>{a, h, c}));
  EXPECT_EQ(TRelationSalles::SallesMembres(base, g, MS_Simples), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(TRelationSalles::SommeOccurrencesMembres(base, g, MS_Simples | MS_Groupes), 3u);
  EXPECT_TRUE(TRelationSalles::ContientGroupe(base, g));
  EXPECT_EQ(TAccesSalles::GetNomGroupe(base, c, true, true), " (H)");
  EXPECT_EQ(TAccesSalles::NombreSallesDePremierNiveau(base), 3u);  // G, H and Seule
}

TEST_F(GroupesDeSalles, ACycleOfACorruptBaseIsRefusedByTheWalks) {
  const auto cycle = [](const std::function<void()>& marche) {
    try {
      marche();
    } catch (const ECycleGroupesSalles& e) {
      EXPECT_NE(std::string(e.what()).find("cycle"), std::string::npos) << e.what();
      return true;
    }
    return false;
  };
  // A room held by two groups is no cycle: it is walked once.
  const std::uint32_t k = Salle("K", 4), m1 = Salle("M1", 2), m2 = Salle("M2", 2), x = Salle("X");
  (void)Membre(k, m1, 1);
  (void)Membre(k, m2, 2);
  (void)Membre(m1, x, 1);
  (void)Membre(m2, x, 1);
  EXPECT_FALSE(cycle([&] { (void)TRelationSalles::SallesMembres(base, k, MS_Simples | MS_Groupes | MS_Descendre); }));
  // G in H, while H lies in G.
  (void)Membre(h, g, 2);
  EXPECT_TRUE(cycle([&] { (void)TRelationSalles::GroupesAscendants(base, c, false); }));
  EXPECT_TRUE(cycle([&] { (void)TRelationSalles::GroupeRacineDeSalle(base, a); }));
  EXPECT_TRUE(cycle([&] { (void)TRelationSalles::SalleDansGroupe(base, a, 999); }));
  EXPECT_TRUE(cycle([&] { (void)TRelationSalles::SallesMembres(base, g, MS_Simples | MS_Groupes | MS_Descendre); }));
  EXPECT_TRUE(cycle([&] { (void)TRelationSalles::SommeOccurrencesMembres(base, h, MS_Simples | MS_Groupes | MS_Descendre); }));
  // A walk that does not go round the cycle answers as before.
  EXPECT_EQ(TRelationSalles::SallesMembres(base, g, MS_Simples | MS_Groupes), (std::vector<std::uint32_t>{a, h}));
}

TEST_F(GroupesDeSalles, WhetherARoomMayJoinAGroupAndWhy) {
  TypeSite s;
  EcrireTexteCourt(&s.Nom, LargeurNomSite, "Annexe");
  const std::uint32_t annexe = Ajouter(GenreSite, &s);
  const std::uint32_t x = Salle("X", 1, 10), k = Salle("K", 2);
  EXPECT_EQ(Raisons(k, k), RR_Lui);
  EXPECT_EQ(Raisons(g, g), RR_Lui | RR_ContientGroupe);
  EXPECT_EQ(Raisons(g, x, 0, 10, annexe), RR_Site);
  // A room without site joins a group of any site.
  TypeSalle sansSite = Lue(x);
  sansSite.Site = 0;
  ASSERT_TRUE(TypeQo::Modifier(Salles()->Curseur(), x, &sansSite));
  EXPECT_EQ(Raisons(g, x, 0, 10, annexe), 0u);
  EXPECT_EQ(Raisons(g, x, 15), RR_Capacite);
  EXPECT_EQ(Raisons(g, a), RR_DejaMembre);
  EXPECT_EQ(Raisons(k, c), RR_AutreGroupe);
  EXPECT_EQ(Raisons(g, k, 0, 1), RR_Occurrences);
  EXPECT_EQ(Raisons(h, k), RR_Imbrication);
  EXPECT_EQ(Raisons(k, g), RR_ContientGroupe);
  // Without reasons the first failing test answers 0; the group's own values with its members.
  EXPECT_EQ(TRelationSalles::VerifierRattachement(base, g, g, 0, false, nullptr, nullptr, 3, site), 0u);
  EXPECT_FALSE(TRelationSalles::RattachementCompatible(base, g, x));  // 3 already taken by A and H
  EXPECT_TRUE(TRelationSalles::RattachementCompatible(base, k, x));
}

// A room's placed course must fit where the group has room; an unavailability where the
// group's timetable carries its marks.
TEST_F(GroupesDeSalles, CoursesAndUnavailabilitiesOfTheRoomAgainstTheGroupsTimetable) {
  const std::uint32_t x = Salle("X"), k = Salle("K", 2);
  TypeCours modele = Modele(4, 2);
  modele.DomaineCours = TypeDomaineHebdomadaire::Intervalle(3, 3);
  (void)AjouterRelation(CreerCours(modele), GenreSalle, x, TypeDomaineHebdomadaire::Intervalle(3, 3));
  EXPECT_EQ(TRelationSalles::VerifierRattachement(base, k, x, 0, true, nullptr, nullptr, 2, site), 1u);
  services.Comptes[{k, 3, 5}] = 2;
  std::uint32_t raisons = 0;
  EXPECT_EQ(TRelationSalles::VerifierRattachement(base, k, x, 0, true, nullptr, &raisons, 2, site), 0u);
  EXPECT_EQ(raisons, RR_Cours);
  services.Comptes[{k, 3, 5}] = 1;
  const TLimitesRattachement limites{1, 1};
  EXPECT_EQ(TRelationSalles::VerifierRattachement(base, k, x, 0, true, &limites, nullptr, 2, site), 2u);
  services.Comptes.clear();
  TypeDisponibilite d;
  d.GenreArticle = GA_Salle;
  d.NumeroArticle = x;
  d.GenreDisponibilite = 2;
  d.PlaceDebut = d.PlaceFin = 7;
  d.DomaineDisponibilite = TypeDomaineHebdomadaire::Intervalle(2, 2);
  (void)Ajouter(GenreDisponibilite, &d);
  EXPECT_EQ(TRelationSalles::VerifierRattachement(base, k, x, 0, true, nullptr, &raisons, 2, site), 0u);
  EXPECT_EQ(raisons, RR_Indisponibilite);
  services.Marques.insert({k, 2, 7});
  EXPECT_EQ(TRelationSalles::VerifierRattachement(base, k, x, 0, true, nullptr, &raisons, 2, site), 1u);
}

// A relation whose group became a plain room, or whose member is the no-room article, is
// reported and deleted by the correction.
TEST_F(GroupesDeSalles, ChecksOfTheRelations) {
  const std::uint32_t k = Salle("K", 2), x = Salle("X");
  const std::uint32_t plate = Membre(k, x, 1), versVide = Membre(h, vide, 2);
  TypeSalle plein = Lue(k);
  plein.NombreDOccurences = 1;
  ASSERT_TRUE(TypeQo::Modifier(Salles()->Curseur(), k, &plein));
  const std::string texte = VerifierTable(TRelationSalles::Table(base), true);
  EXPECT_NE(texte.find("NombreDOccurences incorrect pour le RelationSalles RelationSalles : N°" + std::to_string(plate)),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("NumeroSalle incorrect pour le RelationSalles RelationSalles : N°" + std::to_string(versVide)),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Suppression du RelationSalles"), std::string::npos) << texte;
  EXPECT_FALSE(TRelationSalles::Table(base)->Existe(plate));
  EXPECT_FALSE(TRelationSalles::Table(base)->Existe(versVide));
  EXPECT_EQ(VerifierTable(TRelationSalles::Table(base), true), "");
}

// A base before 11: 12-byte relations, the members of each group in the order of the room
// names; its rooms (before 12) hold no remarks.
class BaseVersion10 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", 10, 5, 0, 0); }
};

TEST_F(GroupesDeSalles, ABaseBefore11ListsTheMembersInNameOrder) {
  EXPECT_EQ(ClassePourEntete(GenreRelationSalles, TVersionLogiciel::Nouvelle("ZOK", 10, 0, 0, 0)),
            "TNetRelationSallesAvant1100");
  EXPECT_EQ(FormePourEntete(GenreRelationSalles, TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0)), nullptr);
  const std::string chemin = (reglages.Dossier() / "v10.ZOK").string();
  TNetBase* ancienne = Creer<BaseVersion10>(&contexte, 7, chemin, ".ZOK", nullptr, nullptr);
  ancienne->DefinirEntete(ancienne->EnteteCourante());
  ancienne->DeclarerTablesDe(RegistreGenresTables());
  ASSERT_EQ(TRelationSalles::Table(ancienne)->NomLecteur(), "TNetRelationSallesAvant1100");
  TResultatParCode* e = nullptr;
  ASSERT_TRUE(CreerSitesParDefaut(ancienne, &e));
  TypeSalle s = TAccesSalles::InitialiserArticle(ancienne);
  EcrireTexteCourt(&s.Infos, LongueurInfosSalle, "remarque");
  const auto salle = [&](const char* nom, std::uint32_t occurrences) {
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    s.NombreDOccurences = occurrences;
    return AjouterDans(ancienne, GenreTableSalle, &s);
  };
  const std::uint32_t grp = salle("Grp", 3), zeta = salle("Zeta", 1), alpha = salle("Alpha", 1), mu = salle("Mu", 1);
  std::uint32_t priorite = 7;
  for (std::uint32_t m : {zeta, alpha, mu}) {
    TypeRelationSalles r;
    r.NumeroGroupe = grp;
    r.NumeroSalle = m;
    r.Priorite = priorite++;
    (void)AjouterDans(ancienne, GenreRelationSalles, &r);
  }
  TResultat* r = ancienne->EcrireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(ancienne);
  TNetBase* relue = Creer<TNetBaseZoK>(&contexte, 7, chemin, ".ZOK", nullptr, nullptr);
  relue->DefinirEntete(TVersionLogiciel::Nouvelle("ZOK", 10, 5, 0, 0));
  relue->DeclarerTablesDe(RegistreGenresTables());
  r = relue->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  // Ranks by name: Alpha 1, Grp 2, Mu 3, Zeta 4.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> membres;
  for (std::uint32_t n : TRelationSalles::RelationsParPriorite(relue, grp)) {
    TypeRelationSalles a;
    ASSERT_TRUE(TRelationSalles::Lire(relue, n, a));
    membres.emplace_back(a.NumeroSalle, a.Priorite);
  }
  EXPECT_EQ(membres, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{alpha, 1}, {mu, 3}, {zeta, 4}}));
  EXPECT_EQ(TAccesSalles::GetInfos(relue, alpha), "");
  EXPECT_EQ(TAccesSalles::GetNom(relue, alpha), "Alpha");
  Liberer(relue);
}

// Merged relations follow the destination group's members; a member the group here cannot
// take gets the availabilities of its group in the other base.
TEST_F(GroupesDeSalles, MergedRelationsFollowTheGroupsMembersHere) {
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TResultatParCode* e = nullptr;
  ASSERT_TRUE(CreerSitesParDefaut(source, &e));
  TypeSalle s = TAccesSalles::InitialiserArticle(source);
  const auto salle = [&](const char* nom, std::uint32_t occurrences) {
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    s.NombreDOccurences = occurrences;
    return AjouterDans(source, GenreTableSalle, &s);
  };
  const std::uint32_t sg = salle("G", 3), sn = salle("N", 1), sp = salle("P", 5), sq = salle("Q", 1);
  (void)sg;
  (void)sp;
  TypeRelationSalles r;
  r.NumeroGroupe = sg;
  r.NumeroSalle = sn;
  r.Priorite = 1;
  (void)AjouterDans(source, GenreRelationSalles, &r);
  r.NumeroGroupe = sp;
  r.NumeroSalle = sq;
  (void)AjouterDans(source, GenreRelationSalles, &r);
  TypeDisponibilite d;
  d.GenreArticle = GA_Salle;
  d.NumeroArticle = sp;
  d.GenreDisponibilite = 2;
  d.PlaceDebut = d.PlaceFin = 3;
  d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
  (void)AjouterDans(source, GenreDisponibilite, &d);
  // Here P is a plain room: Q cannot join it and keeps P's availability.
  const std::uint32_t p = Salle("P");
  // G here holds A (1) and H (2) with 3 courses at once: N does not fit; give G room for it.
  TypeSalle grand = Lue(g);
  grand.NombreDOccurences = 4;
  ASSERT_TRUE(TypeQo::Modifier(Salles()->Curseur(), g, &grand));
  TResultat* erreurs = FusionnerGenres(base, source, {&GenreSite, &GenreTableSalle, &GenreRelationSalles});
  EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
  Liberer(erreurs);
  ASSERT_TRUE(TAccesSalles::ChercherParNom(base, "N"));
  const std::uint32_t n = TAccesSalles::Courante(base);
  ASSERT_TRUE(TAccesSalles::ChercherParNom(base, "Q"));
  const std::uint32_t q = TAccesSalles::Courante(base);
  EXPECT_EQ(Membres(g), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{a, 1}, {h, 2}, {n, 4}}));
  EXPECT_TRUE(Membres(p).empty());
  EXPECT_EQ(DisponibilitesDeArticle(base, GA_Salle, q, TypeDomaineHebdomadaire::AnneeEntiere()).size(), 1u);
  Liberer(source);
}

}  // namespace
