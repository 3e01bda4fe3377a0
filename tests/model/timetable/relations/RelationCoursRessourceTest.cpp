/*
 * Exercises the static functions of TRelationCoursRessource, which ties a course to a teacher,
 * room, class or class part over a set of weeks, against a base that the fixture refills for each
 * test. Tests write relations with AjouterRelation or Ajouter, then check byte conversion, change
 * masks, searches, counts, list refreshes and walks. Many searches answer by moving a table's
 * current record, so the cursor is state shared between calls, and several tests set it before
 * calling. Walks hand each visit to a routine whose answer false means go on and true means stop.
 * The faked resources, calendars and lists supply links, periods and a record of what was
 * refreshed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsRelations.h"
#include "model/orders/TableGenre.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TRel = TRelationCoursRessource;

// Two courses let a test tell whether a search stays within its course, and a teacher and a room
// let it tell whether the genre is respected. Neither has a relation at the start, so each test
// sees only the ones it adds.
class RelationsCoursRessource : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    // The parent's set-up comes first because the creations below write into the base it prepares.
    BaseRelationsEssai::SetUp();
    cours = CreerCours(Modele());
    autreCours = CreerCours(Modele(5));
    prof = AjouterRessource(GenreProfesseur);
    salle = AjouterRessource(GenreSalle);
  }
  std::uint32_t cours = 0, autreCours = 0, prof = 0, salle = 0;
};

// Copies the bytes instead of casting the pointer, since a byte buffer has no promised alignment
// for a 32-bit read. The value is taken in the machine's own byte order.
std::uint32_t LireU32Relation(const std::uint8_t* p) {
  std::uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return v;
}

TEST_F(RelationsCoursRessource, LaFormeDe56OctetsPorteLesIdentsAuxDecalagesEtRevientALIdentique) {
  TypeRelationCoursRessource r = TRel::Initialiser(base);
  r.Cours = autreCours;
  r.GenreRessource = GenreSalle;
  r.Ressource = salle;
  // The accented letter takes two bytes in UTF-8 but one in the stored text, so the seven source
  // bytes become the length of 6 checked below.
  EcrireTexteCourt(&r.NomGroupe, 16, "Grp é1");
  r.DomaineRelation = Semaines(3, 9);
  r.Alternance = alternance;
  r.Ponderation = ponderation;
  r.Matiere = matiere;
  const std::uint32_t numero = Ajouter(GenreRelationCoursRessource, &r);
  // The record is read back so that the checks compare with what the table holds, including its
  // Ident.
  r = Relation(numero);

  std::uint8_t octets[TailleReseauRelationCoursRessource];
  // The filler is not zero, so a padding byte that the conversion failed to write would show as
  // 0xAA in the zero checks below.
  std::memset(octets, 0xAA, sizeof octets);
  ASSERT_TRUE(ConvertirVersReseau(GenreRelationCoursRessource, base, &r, octets));
  EXPECT_EQ(LireU32Relation(octets + 0), r.Ident);
  // References travel as idents, not as the table numbers held in memory, so each expected value
  // is looked up from the number first.
  EXPECT_EQ(LireU32Relation(octets + 4), TCours::GetIdent(base, autreCours));
  std::uint32_t identSalle = 0;
  ASSERT_TRUE(Table(GenresRessourcesEssai[GenreSalle])->IdentDeNumero(salle, identSalle));
  EXPECT_EQ(LireU32Relation(octets + 8), identSalle);
  EXPECT_EQ(octets[12], GenreSalle);
  EXPECT_EQ(octets[13], 6);  // "Grp é1" in Windows-1252
  // The literal is cut after \xE9 because a hexadecimal escape takes in every hex digit that
  // follows, and the 1 would join it. The text area runs from 14 to 29, 16 bytes after the length
  // byte at 13.
  EXPECT_EQ(std::memcmp(octets + 14, "Grp \xE9" "1", 6), 0);
  EXPECT_EQ(std::memcmp(octets + 30, &r.DomaineRelation, 7), 0);
  // The weeks fill bytes 30 to 36, so three zero bytes bring the next ident to offset 40. Three
  // more after byte 52 bring the total to 56.
  for (int i : {37, 38, 39, 53, 54, 55}) EXPECT_EQ(octets[i], 0) << i;
  std::uint32_t ident = 0;
  ASSERT_TRUE(Table(GenreAlternanceEssai)->IdentDeNumero(alternance, ident));
  EXPECT_EQ(LireU32Relation(octets + 40), ident);
  ASSERT_TRUE(Table(GenrePonderationEssai)->IdentDeNumero(ponderation, ident));
  EXPECT_EQ(LireU32Relation(octets + 44), ident);
  ASSERT_TRUE(Table(GenreMatiereEssai)->IdentDeNumero(matiere, ident));
  EXPECT_EQ(LireU32Relation(octets + 48), ident);
  EXPECT_EQ(octets[52], 1);

  TypeRelationCoursRessource relue;
  ASSERT_TRUE(ConvertirVersMemoire(GenreRelationCoursRessource, base, octets, &relue));
  // Position is copied across so that the mask speaks only of the other fields.
  relue.Position = r.Position;
  EXPECT_EQ(TRel::ChampsModifies(r, relue), 0);
  // ChampsModifies compares the name as text. This comparison covers the whole field, so the bytes
  // after the text must match too.
  EXPECT_EQ(std::memcmp(&relue.NomGroupe, &r.NomGroupe, sizeof r.NomGroupe), 0);

  // A resource ident that names nothing in its genre's table does not convert.
  const std::uint32_t inconnu = 9999;
  // Only the ident changes. Byte 12 still says room, which is why the expected message names a
  // room.
  std::memcpy(octets + 8, &inconnu, 4);
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoire(GenreRelationCoursRessource, base, octets, &relue, &echec));
  EXPECT_EQ(echec, "Relation cours ressource: salle invalide");

  // Saved and read again, the relation is the same.
  Rouvrir();
  // The same number still finds the record after the reopening, so numbers survive a save as well
  // as the contents.
  EXPECT_EQ(TRel::ChampsModifies(Relation(numero), r), 0);
}

TEST_F(RelationsCoursRessource, UneRelationManquanteRepondLesValeursNeutres) {
  TypeRelationCoursRessource r;
  // A value other than zero is put in first, so the check after the failed read proves that Lire
  // resets the record rather than leaving it untouched. The resource preset to 5 below serves the
  // same purpose.
  r.Cours = 7;
  EXPECT_FALSE(TRel::Lire(base, 999, r));
  EXPECT_EQ(r.Cours, 0u);
  EXPECT_EQ(TRel::GetGenreRessource(base, 999), GenreGroupe);
  std::uint8_t genre = 0;
  std::uint32_t ressource = 5;
  EXPECT_FALSE(TRel::GetRessource(base, 999, genre, ressource));
  EXPECT_EQ(genre, GenreGroupe);
  EXPECT_EQ(ressource, 0u);
  EXPECT_TRUE(TRel::GetDomaine(base, 999).EstVide());
  EXPECT_EQ(TRel::GetNomGroupe(base, 999), "");
  // Zero stands for no record, so a caller can test the answer without a separate success flag.
  EXPECT_EQ(TRel::NumeroDIdent(base, 12345), 0u);

  // A new relation covers the whole year and is mandatory. Its weighting of 0 means it has none of
  // its own.
  const TypeRelationCoursRessource d = TRel::Initialiser(base);
  EXPECT_EQ(d.DomaineRelation, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(d.RessourceObligatoire, 1);
  EXPECT_EQ(d.Ponderation, 0u);
}

TEST_F(RelationsCoursRessource, LeMasqueCompareNomGroupeExactementLIndex6SansLaCasse) {
  TypeRelationCoursRessource a = TRel::Initialiser(base), b = a;
  EcrireTexteCourt(&a.NomGroupe, 16, "A1");
  EcrireTexteCourt(&b.NomGroupe, 16, "a1");
  // A difference of case alone counts as a change here, while the search on index 6 at the end of
  // this test ignores case. A rename from "A1" to "a1" is therefore seen as a modification, yet
  // both spellings find the same record.
  EXPECT_EQ(TRel::ChampsModifies(a, b), MRNomGroupe);
  // Starting again from a copy removes the name difference, so the exact mask below can hold only
  // the three fields changed next.
  b = a;
  b.DomaineRelation = Semaines(1, 3);
  b.RessourceObligatoire = 0;
  b.Ressource = 4;
  EXPECT_EQ(TRel::ChampsModifies(a, b), MRDomaine | MRObligatoire | MRRessource);

  const std::uint32_t r = AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 52), "a1");
  TypeRelationCoursRessource cle;
  EcrireTexteCourt(&cle.NomGroupe, 16, "A1");
  EXPECT_EQ(TRel::Table(base)->ChercherCle(6, &cle), r);
}

TEST_F(RelationsCoursRessource, RecherchesParCleEtListes) {
  const std::uint32_t r1 = AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 26));
  const std::uint32_t r2 = AjouterRelation(cours, GenreProfesseur, prof, Semaines(27, 52));
  // An empty set of weeks is stored like any other, but this relation must stay out of every
  // search by weeks below.
  const std::uint32_t sansSemaine = AjouterRelation(cours, GenreSalle, salle, TypeDomaineHebdomadaire{});
  const std::uint32_t ailleurs = AjouterRelation(autreCours, GenreProfesseur, prof, Semaines(1, 52));

  // The rank counts only the relations that meet the weeks.
  EXPECT_FALSE(TRel::AllerANiemeRelation(base, GenreProfesseur, prof, cours, Semaines(27, 52), 2));
  // Over the whole year r1 and r2 both count, so rank 2 is r2. Over weeks 27-52, r1 (1-26) drops
  // out and r2 moves up to rank 1. Success shows through the table's current record.
  EXPECT_TRUE(TRel::AllerANiemeRelation(base, GenreProfesseur, prof, cours, Semaines(1, 52), 2));
  EXPECT_EQ(TRel::Courante(base), r2);
  EXPECT_TRUE(TRel::AllerANiemeRelation(base, GenreProfesseur, prof, cours, Semaines(27, 52), 1));
  EXPECT_EQ(TRel::Courante(base), r2);

  // Two relations match, and the first one created is returned.
  EXPECT_EQ(TRel::NumeroRelation(base, cours, GenreProfesseur, prof), r1);
  EXPECT_TRUE(TRel::ChercherParRessourceEtCours(base, GenreProfesseur, prof, autreCours));
  EXPECT_EQ(TRel::Courante(base), ailleurs);
  EXPECT_FALSE(TRel::Existe(base, cours, GenreProfesseur, prof + 100));
  EXPECT_EQ(TRel::RelationsDeRessource(base, GenreProfesseur, prof), (std::vector<std::uint32_t>{r1, r2, ailleurs}));
  // Weeks 20-30 meet r1 on 20-26 and r2 on 27-30, so a partial overlap is enough. Weeks 30-40 meet
  // r2 alone, which is why a count of 2 is no longer reached below.
  EXPECT_EQ(TRel::RelationsDuCoursSurDomaine(base, cours, Semaines(20, 30)), (std::vector<std::uint32_t>{r1, r2}));
  EXPECT_TRUE(TRel::NombreAtteintSurDomaine(base, GenreProfesseur, cours, 2, Semaines(20, 30)));
  EXPECT_FALSE(TRel::NombreAtteintSurDomaine(base, GenreProfesseur, cours, 2, Semaines(30, 40)));

  // The homologue: the second relation of the teacher maps onto the second of another course.
  const std::uint32_t h1 = AjouterRelation(autreCours, GenreProfesseur, prof, Semaines(27, 52));
  // The search starts from the current relation, so r2 has to be current first. It is the
  // teacher's second in its course; in the other course the teacher has ailleurs, then h1, so h1
  // is the match.
  ASSERT_TRUE(TRel::Table(base)->AllerA(r2));
  EXPECT_TRUE(TRel::AllerARelationHomologue(base, autreCours));
  EXPECT_EQ(TRel::Courante(base), h1);
  ASSERT_TRUE(TRel::Table(base)->AllerA(sansSemaine));
  EXPECT_FALSE(TRel::AllerARelationHomologue(base, autreCours));
  // The other course has no room relation, and a failed search leaves the current relation where
  // it was.
  EXPECT_EQ(TRel::Courante(base), sansSemaine);

  // A relation without a week is never listed, even with the all-weeks flag.
  std::vector<TGenreRessourceEtNumero> liste;
  TRel::ListerRessourcesDuCours(base, cours, liste, Semaines(1, 52), true, false);
  // The teacher has two relations in these weeks but appears once.
  EXPECT_EQ(liste, (std::vector<TGenreRessourceEtNumero>{{GenreProfesseur, prof}}));
  TRel::ListerRessourcesDuCours(base, cours, liste, Semaines(1, 52), false, true);
  EXPECT_EQ(liste.size(), 2u);
  // Only r2 (27-52) meets weeks 40-41, so the two entries of the previous call become one.
  TRel::ListerRessourcesDuCours(base, cours, liste, Semaines(40, 41), false, true);
  EXPECT_EQ(liste.size(), 1u);
}

// Counts over the periods of the course's calendar: classes with class parts, parts alone,
// teachers; without a period the largest forms answer 0, the smallest the largest unsigned value.
TEST_F(RelationsCoursRessource, LesComptesParPeriodeDuCalendrierDuCours) {
  constexpr std::uint32_t aucun = 0xFFFFFFFFu;
  const std::uint32_t a = AjouterRessource(GenreClasse), b = AjouterRessource(GenreClasse),
                      c = AjouterRessource(GenreClasse), partie = AjouterRessource(GenrePartieDeClasse);
  AjouterRelation(cours, GenreClasse, a, Semaines(1, 26));
  AjouterRelation(cours, GenreClasse, b, Semaines(27, 52));
  AjouterRelation(cours, GenreClasse, c, Semaines(1, 10));
  AjouterRelation(cours, GenrePartieDeClasse, partie, Semaines(1, 52));
  AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 10));

  EXPECT_EQ(TRel::MaximumClassesParPeriode(base, cours), 0u);  // no calendar services
  EXPECT_EQ(TRel::MinimumClassesParPeriode(base, cours), aucun);
  TFauxCalendriersEdt calendriers;
  // The services keep a pointer to this local object, which is taken out again on the last line of
  // the test.
  ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
  EXPECT_EQ(TRel::MaximumProfesseursParPeriode(base, cours), 0u);  // a calendar without period
  EXPECT_EQ(TRel::MinimumProfesseursParPeriode(base, cours), aucun);
  calendriers.SemainesPeriodes[TCours::GetCalendrier(base, cours)] = {Semaines(1, 26), Semaines(27, 52)};
  // Period 1-26 holds classes a and c and the part, which makes 3. Period 27-52 holds b and the
  // part, which makes 2. The part alone counts 1 in both, and the teacher (weeks 1-10) counts 1
  // then 0.
  EXPECT_EQ(TRel::MaximumClassesParPeriode(base, cours), 3u);
  EXPECT_EQ(TRel::MinimumClassesParPeriode(base, cours), 2u);
  EXPECT_EQ(TRel::MaximumPartiesParPeriode(base, cours), 1u);
  EXPECT_EQ(TRel::MaximumProfesseursParPeriode(base, cours), 1u);
  EXPECT_EQ(TRel::MinimumProfesseursParPeriode(base, cours), 0u);
  // The local calendars end with this function, but the context belongs to the fixture and lives
  // on through its tear-down. Without this reset the services would keep a dangling pointer.
  ServicesEmploiDuTemps(contexte, 0).Calendriers = nullptr;
}

TEST_F(RelationsCoursRessource, UnChangementTransmetSesRessourcesEtSesCoursAuxListes) {
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  // The class leads to its part through this link, and that is how a relation of the class can
  // reach a course where only the part takes part.
  ressources.Liees[{GenreClasse, classe}] = {{GenrePartieDeClasse, partie}};
  AjouterRelation(autreCours, GenrePartieDeClasse, partie, Semaines(1, 10));
  // Creating the part's relation has already filled the lists, so they are emptied to leave only
  // what the next creation adds.
  listes.Vider();
  const std::uint32_t r = AjouterRelation(cours, GenreClasse, classe, Semaines(1, 20));
  // After a creation: the new record's resource and the courses of it and of its part.
  EXPECT_EQ(listes.Ressources, (std::set<std::pair<std::uint8_t, std::uint32_t>>{{GenreClasse, classe}}));
  // The new weeks 1-20 meet the part's weeks 1-10, so the part's course is included.
  EXPECT_EQ(listes.Cours, (std::set<std::uint32_t>{cours, autreCours}));

  // A change of the group name alone touches nothing; the mask is kept.
  listes.Vider();
  TypeRelationCoursRessource m = Relation(r);
  EcrireTexteCourt(&m.NomGroupe, 16, "G");
  ASSERT_EQ(TRel::Table(base)->Modifier(r, &m), nullptr);
  EXPECT_EQ(TRel::DernierMasque(base), MRNomGroupe);
  EXPECT_TRUE(listes.Ressources.empty());
  EXPECT_TRUE(listes.Cours.empty());

  // A change of weeks refreshes the former record (its weeks 1-20 meet the part's course).
  m.DomaineRelation = Semaines(30, 40);
  ASSERT_EQ(TRel::Table(base)->Modifier(r, &m), nullptr);
  // The name "G" is already stored and m still carries it, so the weeks are the only difference.
  // The new weeks 30-40 do not meet the part's 1-10: the other course is listed below only because
  // the former weeks are used.
  EXPECT_EQ(TRel::DernierMasque(base), MRDomaine);
  EXPECT_EQ(listes.Cours, (std::set<std::uint32_t>{cours, autreCours}));

  // A deletion refreshes the record that goes.
  listes.Vider();
  // The record that goes now has weeks 30-40, which no longer meet the part's weeks 1-10.
  ASSERT_EQ(TRel::Table(base)->Detruire(r), nullptr);
  EXPECT_EQ(listes.Ressources.size(), 1u);
  // Its own course (the record is still there), not the part's course on weeks 1-10.
  EXPECT_EQ(listes.Cours, (std::set<std::uint32_t>{cours}));
}

// ---- Walks

TEST_F(RelationsCoursRessource, LaMarcheDesCoursFusionneLesRelationsDUneRessourceSimultanee) {
  // Only the teacher is declared simultaneous. The room gets the same two week ranges, to show
  // that its relations are not merged.
  ressources.Simultanes[{GenreProfesseur, prof}] = 2;
  AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 26));
  AjouterRelation(cours, GenreProfesseur, prof, Semaines(27, 52));
  AjouterRelation(cours, GenreSalle, salle, Semaines(1, 26));
  AjouterRelation(cours, GenreSalle, salle, Semaines(27, 52));
  const auto visites = [&](std::uint8_t genre, std::uint32_t ressource, TOptionsVisite options) {
    return TRel::CollecterCoursDeRessource(base, genre, ressource, {StatutCoursNormal}, Semaines(1, 52), options);
  };
  const std::vector<TVisiteCours> une = visites(GenreProfesseur, prof, OptionsVisiteAucune);
  ASSERT_EQ(une.size(), 1u);
  EXPECT_EQ(une[0].Cours, cours);
  // The merged visit carries the union of 1-26 and 27-52. VisiteSansFusion gives the two relations
  // back as separate visits.
  EXPECT_EQ(une[0].Domaine, Semaines(1, 52));
  EXPECT_EQ(visites(GenreProfesseur, prof, VisiteSansFusion).size(), 2u);
  EXPECT_EQ(visites(GenreSalle, salle, OptionsVisiteAucune).size(), 2u);
  // Another status, or an empty set, visits nothing.
  EXPECT_TRUE(TRel::CollecterCoursDeRessource(base, GenreProfesseur, prof, {SC_Remplacement}, Semaines(1, 52),
                                              OptionsVisiteAucune)
                  .empty());
  EXPECT_TRUE(TRel::CollecterCoursDeRessource(base, GenreProfesseur, prof, {StatutCoursNormal},
                                              TypeDomaineHebdomadaire{}, OptionsVisiteAucune)
                  .empty());
  // A routine's true answer stops the walk and is returned.
  int appels = 0;
  EXPECT_TRUE(TRel::PourChaqueCoursDeRessourceSurDomaine(base, GenreSalle, salle, StatutCoursNormal, Semaines(1, 52),
                                                         OptionsVisiteAucune, [&](const TVisiteCours&) {
                                                           ++appels;
                                                           return true;
                                                         }));
  // The room has two relations to visit, so a single call proves that the walk stopped.
  EXPECT_EQ(appels, 1);
}

TEST_F(RelationsCoursRessource, LesSemainesDeLaVisiteSelonLesOptions) {
  AjouterRelation(cours, GenreProfesseur, prof, Semaines(20, 30));
  struct Cas {
    TOptionsVisite Options;
    bool Visite;
  };
  // The relation covers weeks 20-30 and the walk asks for 1-10, so nothing overlaps. By default
  // the relation is passed over; either option brings the visit back.
  for (const Cas& c : {Cas{OptionsVisiteAucune, false}, Cas{VisiteAussiSansSemaines, true}, Cas{VisiteIgnorerSemaines, true}}) {
    std::vector<TVisiteRessource> vues;
    (void)TRel::PourChaqueRessourceDuCours(base, cours, Semaines(1, 10), c.Options, [&](const TVisiteRessource& v) {
      vues.push_back(v);
      return false;
    });
    ASSERT_EQ(vues.size(), c.Visite ? 1u : 0u) << int(c.Options);
    if (c.Visite) {
      // The visit reports the weeks in common with the request, here none, and counts no relation
      // although one led to it.
      EXPECT_TRUE(vues[0].Domaine.EstVide());
      EXPECT_EQ(vues[0].NombreRelations, 0u);
      EXPECT_EQ(vues[0].Ressource, prof);
    }
  }
  // The course walk skips it even with also-without-weeks: its own weeks are not empty.
  EXPECT_TRUE(TRel::CollecterCoursDeRessource(base, GenreProfesseur, prof, {StatutCoursNormal}, Semaines(1, 10),
                                              VisiteAussiSansSemaines)
                  .empty());
  // An empty set of weeks matches nothing and does not mean the whole year.
  EXPECT_EQ(TRel::CompterRessourceDansCours(base, cours, GenreProfesseur, prof, false, TypeDomaineHebdomadaire{}), 0u);
  EXPECT_EQ(TRel::CompterRessourceDansCours(base, cours, GenreProfesseur, prof, false, Semaines(25, 26)), 1u);
}

TEST_F(RelationsCoursRessource, LaMarcheDesRessourcesCompteLesRelationsDeLaVisite) {
  ressources.Simultanes[{GenreSalle, salle}] = 3;
  const std::uint32_t r1 = AjouterRelation(cours, GenreSalle, salle, Semaines(1, 10));
  AjouterRelation(cours, GenreSalle, salle, Semaines(20, 30));
  AjouterRelation(cours, GenreSalle, salle, Semaines(40, 45));
  std::vector<TVisiteRessource> vues;
  (void)TRel::PourChaqueRessourceDuCours(base, cours, Semaines(1, 35), OptionsVisiteAucune,
                                         [&](const TVisiteRessource& v) {
                                           vues.push_back(v);
                                           return false;
                                         });
  ASSERT_EQ(vues.size(), 1u);
  // Weeks 1-35 meet 1-10 and 20-30 but not 40-45, so two of the three relations count.
  // NombreSimultane is the 3 declared for the room, whatever the number of relations, and Relation
  // is the first one met.
  EXPECT_EQ(vues[0].NombreRelations, 2u);
  EXPECT_EQ(vues[0].NombreSimultane, 3u);
  EXPECT_EQ(vues[0].Relation, r1);
  EXPECT_EQ(vues[0].Domaine, Semaines(1, 10) | Semaines(20, 30));
  // The three week ranges do not overlap, so no week has the room more than once.
  EXPECT_EQ(TRel::NombreMaximalParSemaine(base, cours, GenreSalle, Semaines(1, 52)), 1u);
  EXPECT_EQ(TRel::RangRelation(base, r1, Semaines(1, 52)), 1u);
}

TEST_F(RelationsCoursRessource, UneRoutineQuiSupprimeDesRelationsNeDerailePasLaMarche) {
  const std::uint32_t p2 = AjouterRessource(GenreProfesseur);
  std::vector<std::uint32_t> relations;
  for (std::uint32_t p : {prof, p2}) relations.push_back(AjouterRelation(cours, GenreProfesseur, p));
  relations.push_back(AjouterRelation(cours, GenreSalle, salle));
  std::vector<std::uint32_t> vues;
  (void)TRel::PourChaqueRessourceDuCours(base, cours, Semaines(1, 52), OptionsVisiteAucune,
                                         [&](const TVisiteRessource& v) {
                                           vues.push_back(v.Ressource);
                                           // The first visit deletes the second relation and the room's.
                                           if (vues.size() == 1) {
                                             EXPECT_EQ(TRel::Table(base)->Detruire(relations[1]), nullptr);
                                             EXPECT_EQ(TRel::Table(base)->Detruire(relations[2]), nullptr);
                                           }
                                           return false;
                                         });
  // The second teacher and the room were there when the walk began, but their relations are gone
  // before their turn, so neither is visited.
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{prof}));
}

TEST_F(RelationsCoursRessource, LesCoursFilsDUnPere) {
  TypeCours pere = Modele();
  pere.Parente = PC_CoursPere;
  const std::uint32_t p = CreerCours(pere);
  const std::uint32_t f1 = CreerFils(p), f2 = CreerFils(p, 1);
  ASSERT_NE(f2, 0u);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  ressources.Liees[{GenreClasse, classe}] = {{GenrePartieDeClasse, partie}};
  AjouterRelation(f1, GenrePartieDeClasse, partie, Semaines(1, 10));
  // A second relation of the same part in the same child, overlapping the first, shows that the
  // walk makes one visit of both.
  AjouterRelation(f1, GenrePartieDeClasse, partie, Semaines(5, 20));
  std::vector<TVisiteRessource> vues;
  const auto visiter = [&](const TVisiteRessource& v) {
    vues.push_back(v);
    return false;
  };
  // The class itself has no relation. The walk reaches the child through the linked part, and the
  // visit therefore names the part's genre. False means that the routine never asked to stop.
  EXPECT_FALSE(TRel::PourChaqueFilsDuCoursPere(base, p, GenreClasse, classe, Semaines(1, 52), visiter));
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0].Genre, GenrePartieDeClasse);
  EXPECT_EQ(vues[0].NombreRelations, 2u);
  // A plain course has no children; an empty set visits nothing.
  vues.clear();
  EXPECT_FALSE(TRel::PourChaqueFilsDuCoursPere(base, cours, GenreClasse, classe, Semaines(1, 52), visiter));
  EXPECT_FALSE(TRel::PourChaqueFilsDuCoursPere(base, p, GenreClasse, classe, TypeDomaineHebdomadaire{}, visiter));
  EXPECT_TRUE(vues.empty());
  // The search with children finds the part's relation in the first child.
  std::uint32_t trouvee = 0;
  // Weeks 15-16 meet the relation on 5-20 but not the one on 1-10. The father has no relation of
  // its own, so the same search without children fails below.
  EXPECT_TRUE(TRel::ChercherRelation(base, GenrePartieDeClasse, partie, p, Semaines(15, 16), true, {}, trouvee));
  EXPECT_EQ(TRel::GetNumeroCours(base, trouvee), f1);
  EXPECT_FALSE(TRel::ChercherRelation(base, GenrePartieDeClasse, partie, p, Semaines(15, 16), false, {}, trouvee));
}

}  // namespace

namespace {

TEST_F(RelationsCoursRessource, SeuleLaRelationDUnProfesseurPorteSesPrecisionsPropres) {
  const std::uint32_t maths = AjouterMatiere("Maths");
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  TypeRelationCoursRessource r = TRel::Initialiser(base);
  r.Cours = cours;
  r.Matiere = maths;
  // GenreRessource is left as Initialiser set it for this first relation; only the second one
  // changes it.
  r.Ressource = prof;
  const std::uint32_t duProf = Ajouter(GenreRelationCoursRessource, &r);
  r.GenreRessource = GenrePartieDeClasse;
  r.Ressource = partie;
  const std::uint32_t dePartie = Ajouter(GenreRelationCoursRessource, &r);
  EXPECT_TRUE(TRel::AMatierePropre(base, duProf));
  EXPECT_EQ(TRel::MatiereDeRelation(base, duProf), maths);
  // Both records store the same subject, but a class part's is not applied: the course's own
  // subject answers for it.
  EXPECT_FALSE(TRel::AMatierePropre(base, dePartie));
  ASSERT_TRUE(TRel::AllerAMatiereDeRelation(base, dePartie));
  EXPECT_EQ(TypeQo::ArticleCourant(Table(GenreMatiereEssai)->Curseur()), matiere);  // the course's subject
  EXPECT_FALSE(TRel::APonderationPropre(base, duProf));
  // The relation's weighting is 0, so the course's is used.
  EXPECT_EQ(TRel::PonderationDeRelation(base, duProf), ponderation);
  std::vector<std::uint32_t> vues;
  EXPECT_FALSE(TRel::PourChaqueRelationDeMatiere(base, maths, [&](std::uint32_t n) {
    vues.push_back(n);
    return false;
  }));
  // This walk goes by the stored subject, so it includes the part's relation even though that
  // subject is not applied to it.
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{duProf, dePartie}));
  EXPECT_EQ(TRel::NombreRessourcesDuCoursHorsGroupes(base, cours, Semaines(1, 52), false), 2u);
  EXPECT_FALSE(TRel::SansClasseNiPartie(base, cours, Semaines(1, 52)));
  // Both relations keep the default weeks, the whole year, so neither resource is missing from any
  // week asked for.
  EXPECT_TRUE(TRel::RessourcesPresentesSurToutLeCours(base, cours, Semaines(1, 52)));
}

// The applicable precisions positioned from the current relation, and from a teacher's N-th
// relation in the current course (which becomes current).
TEST_F(RelationsCoursRessource, LesPrecisionsDeLaRelationCouranteEtDeLaNiemeDuProfesseur) {
  const std::uint32_t maths = AjouterMatiere("Maths");
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  TypeRelationCoursRessource r = TRel::Initialiser(base);
  r.Cours = cours;
  r.Ressource = prof;
  r.DomaineRelation = Semaines(1, 26);
  const std::uint32_t premiere = Ajouter(GenreRelationCoursRessource, &r);  // the course's subject
  r.DomaineRelation = Semaines(27, 52);
  r.Matiere = maths;
  const std::uint32_t seconde = Ajouter(GenreRelationCoursRessource, &r);  // a subject of its own
  r.GenreRessource = GenrePartieDeClasse;
  r.Ressource = partie;
  const std::uint32_t dePartie = Ajouter(GenreRelationCoursRessource, &r);  // a part's is not applied
  // The functions under test answer by moving the cursor of the subject, weighting or alternation
  // table, so the result is read from there.
  const auto courant = [&](const TGenreTable& g) { return TypeQo::ArticleCourant(Table(g)->Curseur()); };

  for (const auto& [relation, attendue] : {std::pair{dePartie, matiere}, std::pair{seconde, maths}}) {
    ASSERT_TRUE(TRel::Table(base)->AllerA(relation));
    // The course table is deliberately set on the wrong course, so the check below proves that the
    // call moves it to the relation's course.
    ASSERT_TRUE(TCours::Table(base)->AllerA(autreCours));
    ASSERT_TRUE(TRel::AllerAMatiereDeRelationCourante(base));
    EXPECT_EQ(TCours::Courant(base), cours);
    EXPECT_EQ(courant(GenreMatiereEssai), attendue);
  }
  ASSERT_TRUE(TRel::Table(base)->AllerA(premiere));
  ASSERT_TRUE(TRel::AllerAPonderationDeRelationCourante(base));
  EXPECT_EQ(courant(GenrePonderationEssai), ponderation);
  ASSERT_TRUE(TRel::AllerAAlternanceDeRelationCourante(base));
  EXPECT_EQ(courant(GenreAlternanceEssai), alternance);

  // By rank among the teacher's relations to the current course, on every week.
  for (const auto& [rang, relation, attendue] : {std::tuple{1u, premiere, matiere}, std::tuple{2u, seconde, maths}}) {
    // The rank is counted within the current course, so the course is set again before each call.
    ASSERT_TRUE(TCours::Table(base)->AllerA(cours));
    ASSERT_TRUE(TRel::AllerAMatiereDuProfesseur(base, prof, rang)) << rang;
    EXPECT_EQ(TRel::Courante(base), relation);
    EXPECT_EQ(courant(GenreMatiereEssai), attendue);
  }
  ASSERT_TRUE(TCours::Table(base)->AllerA(cours));
  ASSERT_TRUE(TRel::AllerAPonderationDuProfesseur(base, prof, 2));
  EXPECT_EQ(TRel::Courante(base), seconde);
  EXPECT_EQ(courant(GenrePonderationEssai), ponderation);
  // The teacher has two relations here. The part's relation belongs to another genre and does not
  // make a third.
  EXPECT_FALSE(TRel::AllerAMatiereDuProfesseur(base, prof, 3));
  ASSERT_TRUE(TCours::Table(base)->AllerA(autreCours));
  EXPECT_FALSE(TRel::AllerAPonderationDuProfesseur(base, prof, 1));
}

}  // namespace
