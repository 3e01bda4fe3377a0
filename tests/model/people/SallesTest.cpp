// The room orders and checks: names and the no-room article, the count of courses at once and
// the capacity against the groups, the site of a group's members, the deletion and its steps,
// the uses, the stored form and its older layout, the checks, the dump and the merge.
#include <gtest/gtest.h>

#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/objects/Version.h"
#include "model/OutilsFusion.h"
#include "model/OutilsSalles.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/timetable/Disponibilite.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using BaseSalles = BaseSallesOrdres;

TEST_F(BaseSalles, NamesAreUniqueWhateverTheirCaseAndTheNoRoomArticleIsProtected) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSalle(base, "B12", &r));
  const std::uint32_t b12 = TAccesSalles::Courante(base);
  EXPECT_FALSE(CreerSalle(base, "b12", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleSalle, 37, b12}));
  Liberer(r);
  // A name cut to 15 characters; renaming to its own name in another case is taken.
  ASSERT_TRUE(CreerSalle(base, "Laboratoire de physique", &r));
  EXPECT_EQ(TAccesSalles::GetNom(base, TAccesSalles::Courante(base)), "Laboratoire de ");
  EXPECT_EQ(Renommer(b12, "B12 "), TTroisCodes{});
  EXPECT_EQ(Renommer(b12, "b12 "), TTroisCodes{});
  EXPECT_EQ(Renommer(b12, "laboratoire de "), (TTroisCodes{ModuleSalle, 37, TAccesSalles::Courante(base)}));
  // The no-room article: renamed 8, deleted 38, and kept by the deletion of every room.
  EXPECT_EQ(Renommer(vide, "X"), (TTroisCodes{ModuleSalle, 8, vide}));
  EXPECT_EQ(Modifier("TOrdreModifierCapaciteSalle", vide, 30), (TTroisCodes{ModuleSalle, 8, vide}));
  EXPECT_EQ(Supprimer(vide), (TTroisCodes{ModuleSalle, 38, vide}));
  EXPECT_FALSE(SupprimerToutesLesSalles(base, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{ModuleSalle, 38, vide}}));
  Liberer(r);
  EXPECT_EQ(TAccesSalles::Nombre(base), 1u);
  EXPECT_EQ(TAccesSalles::NumeroVide(base), vide);
  // A missing site (94), a missing GEP room (95).
  TypeSalle m = TAccesSalles::InitialiserArticle(base);
  EcrireTexteCourt(&m.Nom, LongueurNomSalle, "S");
  m.Site = site + 50;
  EXPECT_FALSE(CreerSalleSurModele(base, m, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleSalle, 94, site + 50}));
  Liberer(r);
  m.Site = site;
  m.SalleGEP = 7;
  EXPECT_FALSE(CreerSalleSurModele(base, m, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleSalle, 95, 7}));
  Liberer(r);
}

// The check of a new count, step by step: refused counts give their bound and are refused by
// the order (4).
TEST_F(BaseSalles, ACountOfCoursesAtOnceIsCheckedAgainstTheGroups) {
  const std::uint32_t a = Salle("A"), groupe = Salle("G", 3), h = Salle("H", 2), c = Salle("C");
  (void)Membre(groupe, a, 1);
  (void)Membre(groupe, h, 2);
  (void)Membre(h, c, 1);
  const std::uint32_t seule = Salle("Seule"), chargee = Salle("Chargee", 2);
  services.Pics[chargee] = 2;
  struct Cas {
    std::uint32_t Salle, Valeur, Verdict, Borne;
    std::string Texte;
  };
  for (const Cas& k : {Cas{seule, 0, 11, 1, ""}, Cas{seule, 101, 10, 100, ""}, Cas{a, 2, 2, 0, ""},
                       Cas{seule, 2, 1, 0, ""}, Cas{seule, 1, 0, 0, ""}, Cas{groupe, 1, 9, 3, ""},
                       Cas{chargee, 1, 12, 2, ""}, Cas{chargee, 3, 0, 2, ""}, Cas{groupe, 2, 8, 3, ""},
                       Cas{h, 1, 9, 1, ""}, Cas{h, 2, 3, 0, ""},
                       // H inside G (3 courses, members 1 + 2): 3 leaves none for A.
                       Cas{h, 3, 13, 2, "3-1"}}) {
    std::uint32_t borne = 99;
    std::string texte = "x";
    EXPECT_EQ(TAccesSalles::VerifierNombreDOccurences(base, k.Salle, k.Valeur, borne, texte), k.Verdict)
        << k.Salle << " " << k.Valeur;
    EXPECT_EQ(borne, k.Borne) << k.Salle << " " << k.Valeur;
    EXPECT_EQ(texte, k.Texte);
  }
  EXPECT_EQ(Modifier("TOrdreModifierNombreDOccurencesSalle", seule, 0), (TTroisCodes{ModuleSalle, 4, seule}));
  EXPECT_EQ(Modifier("TOrdreModifierNombreDOccurencesSalle", seule, 101), (TTroisCodes{ModuleSalle, 4, seule}));
  EXPECT_EQ(Modifier("TOrdreModifierNombreDOccurencesSalle", a, 2), (TTroisCodes{ModuleSalle, 4, a}));
  EXPECT_EQ(Modifier("TOrdreModifierNombreDOccurencesSalle", groupe, 1), (TTroisCodes{ModuleSalle, 4, groupe}));
  // A group become a plain room loses its priorities.
  TypePrioriteRessourceGroupeDeSalles p;
  p.GroupeDeSalles = chargee;
  p.Ressource = 1;
  p.GenreRessource = 0;
  p.PrioriteRessource = 1;
  (void)Ajouter(GenrePrioriteRessourceGroupeDeSalles, &p);
  services.Pics.clear();
  EXPECT_EQ(Modifier("TOrdreModifierNombreDOccurencesSalle", chargee, 1), TTroisCodes{});
  EXPECT_EQ(Lue(chargee).NombreDOccurences, 1u);
  EXPECT_TRUE(PrioritesDuGroupeDeSalles(base, chargee).empty());
}

// A capacity of 0 is always taken; a group has no more seats than a member, a member no fewer
// than a group above it.
TEST_F(BaseSalles, CapacitiesOfGroupsAndMembers) {
  const std::uint32_t groupe = Salle("G", 2, 30), a = Salle("A", 1, 40), b = Salle("B", 1, 0);
  (void)Membre(groupe, a, 1);
  (void)Membre(groupe, b, 2);
  std::uint32_t capacite = 0;
  EXPECT_EQ(TAccesSalles::VerifierCapacite(base, a, 20, capacite), 2u);
  EXPECT_EQ(capacite, 30u);
  EXPECT_EQ(TAccesSalles::VerifierCapacite(base, groupe, 50, capacite), 3u);
  EXPECT_EQ(capacite, 40u);
  EXPECT_EQ(TAccesSalles::VerifierCapacite(base, a, 0, capacite), 1u);
  EXPECT_EQ(TAccesSalles::VerifierCapacite(base, groupe + 99, 5, capacite), 0u);
  // Pending capacities stand for the stored ones.
  std::map<std::uint32_t, std::uint32_t> enAttente{{a, 60}};
  EXPECT_EQ(TAccesSalles::VerifierCapacite(base, groupe, 50, capacite, &enAttente), 1u);
  EXPECT_EQ(enAttente[groupe], 50u);
  EXPECT_EQ(Modifier("TOrdreModifierCapaciteSalle", groupe, 50), (TTroisCodes{ModuleSalle, 4, groupe}));
  EXPECT_EQ(Modifier("TOrdreModifierCapaciteSalle", groupe, 40), TTroisCodes{});
  EXPECT_EQ(Lue(groupe).Capacite, 40u);
}

TEST_F(BaseSalles, AGroupsSiteIsTheSiteOfItsMembersAtEveryDepth) {
  TypeSite s;
  EcrireTexteCourt(&s.Nom, LargeurNomSite, "Annexe");
  const std::uint32_t annexe = Ajouter(GenreSite, &s);
  const std::uint32_t g = Salle("G", 3), h = Salle("H", 2), a = Salle("A"), c = Salle("C"), autre = Salle("X");
  (void)Membre(g, a, 1);
  (void)Membre(g, h, 2);
  (void)Membre(h, c, 1);
  EXPECT_EQ(Modifier("TOrdreModifierSiteSalle", g, annexe + 10), (TTroisCodes{ModuleSalle, 11, annexe + 10}));
  EXPECT_EQ(Modifier("TOrdreModifierSiteSalle", g, annexe), TTroisCodes{});
  for (std::uint32_t n : {g, h, a, c}) EXPECT_EQ(Lue(n).Site, annexe) << n;
  EXPECT_EQ(Lue(autre).Site, site);
  EXPECT_EQ(Modifier("TOrdreModifierSiteSalle", vide, annexe), (TTroisCodes{ModuleSalle, 8, vide}));
}

// G holds A (1) and H (2), H holds C and D: H deleted, C and D follow A in G (3, 4); the
// group G deleted, its members leave it, each with a copy of its availabilities.
TEST_F(BaseSalles, DeletingAGroupMovesOrDetachesItsMembers) {
  const std::uint32_t g = Salle("G", 5), a = Salle("A"), h = Salle("H", 2), c = Salle("C"), d = Salle("D");
  (void)Membre(g, a, 1);
  (void)Membre(g, h, 2);
  (void)Membre(h, c, 1);
  (void)Membre(h, d, 2);
  TypeDisponibilite dispo;
  dispo.GenreArticle = GA_Salle;
  dispo.NumeroArticle = g;
  dispo.GenreDisponibilite = 2;
  dispo.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
  (void)Ajouter(GenreDisponibilite, &dispo);
  EXPECT_EQ(Supprimer(h), TTroisCodes{});
  EXPECT_FALSE(TAccesSalles::Existe(base, h));
  EXPECT_EQ(Membres(g), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{a, 1}, {c, 3}, {d, 4}}));
  EXPECT_EQ(Supprimer(g), TTroisCodes{});
  for (std::uint32_t n : {a, c, d}) {
    EXPECT_EQ(TRelationSalles::GroupeDeSalle(base, n), 0u) << n;
    EXPECT_EQ(DisponibilitesDeArticle(base, GA_Salle, n, TypeDomaineHebdomadaire::AnneeEntiere()).size(), 1u) << n;
  }
}

// The steps reach the courses, the meeting rooms and the violations; checking only or a
// refused step leaves the base as it was.
TEST_F(BaseSalles, ADeletionTakesItsStepsAndIsWholeOrNothing) {
  const std::uint32_t s = Salle("S"), g = Salle("G", 2);
  (void)Membre(g, s, 1);
  const std::uint32_t relation = AjouterRelation(CreerCours(Modele()), GenreSalle, s);
  services.Rencontres[s] = {7, 8};
  services.Violations.insert(s);
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(Supprimer(s, false, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_TRUE(facade.AppelsRelation.empty());
  services.RefuserViolations = true;
  EXPECT_EQ(Supprimer(s), (TTroisCodes{ModuleSalle, 9, s}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  services.RefuserViolations = false;
  services.Appels.clear();
  services.Rencontres[s] = {7, 8};
  EXPECT_EQ(Supprimer(s), TTroisCodes{});
  EXPECT_FALSE(TAccesSalles::Existe(base, s));
  EXPECT_FALSE(TRelationCoursRessource::ExisteNumero(base, relation));
  EXPECT_TRUE(Membres(g).empty());
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"rencontre 7 " + std::to_string(vide) + " 0",
                                                       "rencontre 8 " + std::to_string(vide) + " 0",
                                                       "violations " + std::to_string(s)}));
  // A course the facade refuses: 105.
  const std::uint32_t t = Salle("T");
  facade.RelationsRefusees.insert(AjouterRelation(CreerCours(Modele()), GenreSalle, t));
  EXPECT_EQ(Supprimer(t), (TTroisCodes{ModuleSalle, 105, t}));
}

TEST_F(BaseSalles, UsesAreReportedByTheBitsAsked) {
  const std::uint32_t s = Salle("S"), g = Salle("G", 2);
  (void)Membre(g, s, 1);
  (void)AjouterRelation(CreerCours(Modele()), GenreSalle, s);
  services.Violations.insert(g);
  EXPECT_EQ(TAccesSalles::Utilisations(base, vide, 0), US_Vide);
  EXPECT_EQ(TAccesSalles::Utilisations(base, s, US_Cours | US_Conseils | US_Groupes | US_Violations),
            US_Cours | US_Groupes);
  EXPECT_EQ(TAccesSalles::Utilisations(base, g, US_Groupes | US_Violations | US_Cours), US_Groupes | US_Violations);
  EXPECT_EQ(TAccesSalles::DerniereUtilisation(base), US_Groupes | US_Violations);
}

// The 80-byte record: fields at their offsets, site and GEP room as idents; a base of version
// 11 holds 36 bytes and no remarks.
TEST_F(BaseSalles, TheStoredRecordAndItsLayoutBefore12) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSalleGEP(base, "GEP1", &r));
  const std::uint32_t gep = TypeQo::ArticleCourant(TableSalleGEP(base)->Curseur());
  TypeSalle s = TAccesSalles::InitialiserArticle(base);
  EcrireTexteCourt(&s.Nom, LongueurNomSalle, "Salle é");
  s.NombreDOccurences = 3;
  s.Capacite = 28;
  s.SalleGEP = gep;
  s.EstExtraite = 1;
  EcrireTexteCourt(&s.Infos, LongueurInfosSalle, "Vidéo");
  s.Ident = 12;
  std::uint8_t reseau[TailleReseauSalle];
  std::memset(reseau, 0xAA, sizeof reseau);
  ASSERT_TRUE(ConvertirVersReseau(GenreTableSalle, base, &s, reseau));
  std::uint8_t attendu[TailleReseauSalle];
  std::memset(attendu, 0, sizeof attendu);
  const auto u32 = [&](std::size_t o, std::uint32_t v) { std::memcpy(attendu + o, &v, 4); };
  u32(0, 12);
  std::memcpy(attendu + 4, "\x07Salle \xE9", 8);
  u32(20, 3);
  u32(24, 28);
  u32(28, TSite::IdentSite(base, site));
  u32(32, IdentSalleGEP(base, gep));
  std::memcpy(attendu + 36, "\x05Vid\xE9o", 6);
  EXPECT_EQ(std::memcmp(reseau, attendu, sizeof attendu), 0);
  TypeSalle retour;
  ASSERT_TRUE(ConvertirVersMemoire(GenreTableSalle, base, reseau, &retour));
  EXPECT_EQ(retour.Ident, 12u);
  EXPECT_EQ(LireTexteCourt(&retour.Nom), "Salle é");
  EXPECT_EQ(retour.NombreDOccurences, 3u);
  EXPECT_EQ(retour.Capacite, 28u);
  EXPECT_EQ(retour.Site, site);
  EXPECT_EQ(retour.SalleGEP, gep);
  EXPECT_EQ(retour.EstExtraite, 0u);  // memory only
  EXPECT_EQ(LireTexteCourt(&retour.Infos), "Vidéo");
  // Version 11: the first 36 bytes; 12.0 reads the current layout.
  ASSERT_NE(FormePourEntete(GenreTableSalle, TVersionLogiciel::Nouvelle("ZOK", 11, 9, 0, 0)), nullptr);
  EXPECT_EQ(FormePourEntete(GenreTableSalle, TVersionLogiciel::Nouvelle("ZOK", 12, 0, 0, 0)), nullptr);
  EXPECT_EQ(ClassePourEntete(GenreTableSalle, TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 0)), "TNetSalleAvant1200");
  TypeSalle ancienne;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreTableSalle, GenreTableSalle.Anciennes[0], base, reseau, &ancienne));
  EXPECT_EQ(LireTexteCourt(&ancienne.Nom), "Salle é");
  EXPECT_EQ(LireTexteCourt(&ancienne.Infos), "");
  EXPECT_EQ(ancienne.Capacite, 28u);
  // A site without ident cannot be written.
  s.Site = 0;
  EXPECT_FALSE(ConvertirVersReseau(GenreTableSalle, base, &s, reseau));
}

// A missing site is corrected to the default site; a missing GEP room to none.
TEST_F(BaseSalles, ChecksCorrectTheSiteAndTheGEPRoom) {
  const std::uint32_t s = Salle("S");
  TypeSalle a = Lue(s);
  a.Site = site + 40;
  a.SalleGEP = 9;
  ASSERT_TRUE(TypeQo::Modifier(Salles()->Curseur(), s, &a));
  const std::string texte = VerifierTable(Salles(), true);
  EXPECT_NE(texte.find("Site incorrect pour la Salle"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Affectation site par défaut pour la salle"), std::string::npos) << texte;
  EXPECT_NE(texte.find("SalleGEP incorrecte pour la Salle"), std::string::npos) << texte;
  EXPECT_EQ(Lue(s).Site, site);
  EXPECT_EQ(Lue(s).SalleGEP, 0u);
}

TEST_F(BaseSalles, TheDumpShowsTheCapacityTextAndTheSiteBelow) {
  const std::uint32_t s = Salle("B12", 1, 0);
  EXPECT_EQ(TAccesSalles::DecrireArticle(base, s, 0b111111000ull, "fin", 7),
            "  Salle : Nom = 'B12'; NombreDOccurences = 1; Capacite = -; Site = " + std::to_string(site) +
                "; SalleGEP = 0; EstExtraite = faux; fin");
  EXPECT_EQ(TAccesSalles::DecrireArticle(base, s, 1u << 6, {}, 5, true),
            "Salle : Site = " + std::to_string(site) + ";\r\n   Site : Nom = '" + TSite::NomParDefaut() + "';");
  EXPECT_EQ(TAccesSalles::DecrireArticle(base, 999, 1, "x", 2), "  Salle N°999 inconnu x");
}

// A room of a name held here maps onto that room unchanged; another is created; a room whose
// GEP room has no counterpart is left out of a merge of kind 3.
TEST_F(BaseSalles, MergeByNameAndTheGEPRoomOfAMergeOfKind3) {
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSitesParDefaut(source, &r));
  const std::uint32_t ici = Salle("B12", 1, 30);
  TypeSalle s = TAccesSalles::InitialiserArticle(source);
  EcrireTexteCourt(&s.Nom, LongueurNomSalle, "b12");
  s.Capacite = 99;
  const std::uint32_t sb12 = AjouterDans(source, GenreTableSalle, &s);
  EcrireTexteCourt(&s.Nom, LongueurNomSalle, "Neuve");
  const std::uint32_t sneuve = AjouterDans(source, GenreTableSalle, &s);
  TypeSalleGEP gep;
  EcrireTexteCourt(&gep.Nom, LongueurNomSalleGEP, "GEP");
  s.SalleGEP = AjouterDans(source, GenreSalleGEP, &gep);
  EcrireTexteCourt(&s.Nom, LongueurNomSalle, "AvecGEP");
  (void)AjouterDans(source, GenreTableSalle, &s);
  TResultat* e = FusionnerGenres(base, source, {&GenreSite, &GenreTableSalle}, 0, nullptr, 3);
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  EXPECT_EQ(Lue(ici).Capacite, 30u);
  EXPECT_TRUE(TAccesSalles::ChercherParNom(base, "Neuve"));
  EXPECT_FALSE(TAccesSalles::ChercherParNom(base, "AvecGEP"));
  Liberer(source);
  (void)sb12;
  (void)sneuve;
}

// GEP rooms: names unique whatever their case; deleting one leaves its rooms without one, and
// checking only changes nothing.
TEST_F(BaseSalles, DeletingAGEPRoomLeavesItsRoomsWithoutOne) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSalleGEP(base, "Labo", &r));
  const std::uint32_t gep = TypeQo::ArticleCourant(TableSalleGEP(base)->Curseur());
  EXPECT_FALSE(CreerSalleGEP(base, "LABO", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleSalleGEP, 37, gep}));
  Liberer(r);
  const std::uint32_t a = Salle("A"), b = Salle("B");
  EXPECT_EQ(Modifier("TOrdreModifierSalleGEPSalle", a, gep), TTroisCodes{});
  EXPECT_EQ(Modifier("TOrdreModifierSalleGEPSalle", vide, gep), TTroisCodes{});
  EXPECT_EQ(Modifier("TOrdreModifierSalleGEPSalle", b, gep + 5), (TTroisCodes{ModuleSalle, 11, gep + 5}));
  EXPECT_EQ(TAccesSalles::SallesDeSalleGEP(base, gep), (std::vector<std::uint32_t>{vide, a}));
  ASSERT_TRUE(ChercherSalleGEPParNom(base, "labo"));
  const auto avant = InstantaneGenres(base);
  EXPECT_TRUE(SupprimerSalleGEP(base, &r, 1));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(SupprimerSalleGEP(base, &r));
  EXPECT_FALSE(ExisteSalleGEP(base, gep));
  EXPECT_EQ(Lue(a).SalleGEP, 0u);
  EXPECT_EQ(Lue(vide).SalleGEP, 0u);
}

}  // namespace
