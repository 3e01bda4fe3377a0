// What the engine's source of a base keeps of its reads of courses and relations, and the lists
// it derives from them, answers as a source made just then, which has read nothing yet (and a
// course as its record read plainly gives it): after
// each kind of change of the tables (a record written, added, deleted, changes inside a
// transaction then rolled back, tables put back from a save point, a placement run through the
// product), for every record, missing numbers and numbers beyond what it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsMoteurSurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

class LecturesGardeesSourceBase : public essai::TPetiteEcoleAvecPeresEssai {
 protected:
  // The record numbers of a table in increasing order.
  static std::vector<std::uint32_t> Numeros(void* table) {
    std::vector<std::uint32_t> v;
    const std::uint32_t n = TypeQo::NombreArticles(table);
    for (std::uint32_t p = 1; p <= n; ++p) v.push_back(TypeQo::ArticleALaPosition(table, p, 0));
    return v;
  }

  // The relations as the kept source reads them and as a new source does; a missing relation
  // leaves the reading as it was.
  void ComparerRelations(TSourceCoursBase& gardee, const std::string& etape) {
    TSourceCoursBase neuve(base);
    std::size_t lues = 0;
    for (const std::uint32_t r : NumerosLus(Relations())) {
      TRelationMoteur a, b;
      a.Numero = b.Numero = 0xDEAD;
      a.Matiere = b.Matiere = 77;
      const bool la = gardee.LireRelation(r, a), lb = neuve.LireRelation(r, b);
      EXPECT_EQ(la, lb) << etape << ": relation " << r;
      EXPECT_EQ(a, b) << etape << ": relation " << r;
      EXPECT_EQ(la, TypeQo::Existe(Relations(), r)) << etape << ": relation " << r;
      lues += la ? 1 : 0;
    }
    EXPECT_GT(lues, 0u) << etape;
  }

  // The courses as the kept source reads them, as a new source does and as their records
  // read plainly give them, and their states as the state's own read gives them. Each course
  // is read into a reading all of whose fields are zero or false and, once more, into one all
  // of whose fields hold what no record gives or are true (the odd courses first in the latter,
  // the even ones in the former), so that a field a read leaves as it was shows.
  void ComparerCours(TSourceCoursBase& gardee, const std::string& etape) {
    TCoursMoteur pleine;
    pleine.Numero = pleine.Place = pleine.Duree = pleine.CoursPere = 0xDEAD;
    pleine.Matiere = pleine.Site = pleine.Calendrier = 0xDEAD;
    pleine.Etat = pleine.Periode = pleine.Parente = pleine.StatutCours = 0xEE;
    pleine.Homogeneite = pleine.ChoixSemaine = 0xEE;
    pleine.EstExtrait = pleine.DansDomaine = true;
    // Beyond the 56 weeks a set holds.
    pleine.DomaineCours = pleine.DomainePotentiel = ~MotDomaineComplet;
    for (const std::uint32_t impairesPleines : {1u, 0u}) {
      TSourceCoursBase neuve(base);
      std::size_t lus = 0;
      for (const std::uint32_t c : NumerosLus(Cours())) {
        TCoursMoteur a = c % 2 == impairesPleines ? pleine : TCoursMoteur{}, b = a;
        const bool la = gardee.LireCours(c, a), lb = neuve.LireCours(c, b);
        EXPECT_EQ(la, lb) << etape << ": course " << c;
        EXPECT_EQ(a, b) << etape << ": course " << c;
        EXPECT_EQ(a, CoursDuRecord(c)) << etape << ": course " << c;
        EXPECT_EQ(la, TypeQo::Existe(Cours(), c)) << etape << ": course " << c;
        TSourceCoursBase::TEtatCours etat;
        EXPECT_EQ(gardee.LireEtatCours(c, etat), la) << etape << ": course " << c;
        EXPECT_EQ(etat.Etat, a.Etat) << etape << ": course " << c;
        EXPECT_EQ(etat.CoursPere, a.CoursPere) << etape << ": course " << c;
        lus += la ? 1 : 0;
      }
      EXPECT_GT(lus, 0u) << etape;
    }
  }

  // The lists of the relations of every course and resource, the readings of the resources'
  // relations and every father's children, as the kept source gives them and as a new one does.
  void ComparerListes(TSourceCoursBase& gardee, const std::string& etape) {
    TSourceCoursBase neuve(base);
    const auto vecteur = [](auto s) { return std::vector(s.begin(), s.end()); };
    std::size_t relations = 0, fils = 0;
    for (const std::uint32_t c : NumerosLus(Cours())) {
      EXPECT_EQ(vecteur(gardee.RelationsDuCours(c)), vecteur(neuve.RelationsDuCours(c))) << etape << ": course " << c;
      EXPECT_EQ(vecteur(gardee.CoursFils(c)), vecteur(neuve.CoursFils(c))) << etape << ": father " << c;
      relations += gardee.RelationsDuCours(c).size();
      fils += gardee.CoursFils(c).size();
    }
    std::vector<ISourceCours::TRelationLue> tampon;
    for (std::uint8_t genre = 0; genre < NombreGenresMoteur; ++genre) {
      std::vector<std::uint32_t> ressources = {0, 1u << 22};
      for (const std::uint32_t r : neuve.RessourcesDuGenre(genre)) ressources.push_back(r);
      ressources.push_back(ressources.back() + 1);
      for (const std::uint32_t r : ressources) {
        EXPECT_EQ(vecteur(gardee.RelationsDeRessource(genre, r)), vecteur(neuve.RelationsDeRessource(genre, r)))
            << etape << ": kind " << int{genre} << " resource " << r;
        const auto a = vecteur(gardee.RelationsLuesDeRessource(genre, r, tampon));
        const auto b = vecteur(neuve.RelationsLuesDeRessource(genre, r, tampon));
        ASSERT_EQ(a.size(), b.size()) << etape << ": kind " << int{genre} << " resource " << r;
        for (std::size_t k = 0; k < a.size(); ++k) {
          EXPECT_EQ(a[k].Numero, b[k].Numero) << etape << ": kind " << int{genre} << " resource " << r;
          EXPECT_EQ(a[k].Lue, b[k].Lue) << etape << ": kind " << int{genre} << " resource " << r;
          EXPECT_EQ(a[k].Relation, b[k].Relation) << etape << ": kind " << int{genre} << " resource " << r;
        }
      }
    }
    EXPECT_GT(relations, 0u) << etape;
    EXPECT_GT(fils, 0u) << etape;
  }

  // The school changed step after step, the comparison made (twice, so that the second reads
  // what the first kept) after each step and before the first.
  void Changer(const std::function<void(const std::string&)>& comparerUneFois) {
    const auto comparer = [&](const std::string& etape) {
      comparerUneFois(etape);
      comparerUneFois(etape + ", read again");
    };
    comparer("built");
    const std::vector<std::uint32_t> relations = Numeros(Relations());
    ASSERT_GE(relations.size(), 6u);
    ASSERT_GE(ecole.Cours.size(), 8u);
    ASSERT_FALSE(ecole.Fils.empty());

    // Courses.
    Reecrire<TypeCours>(Cours(), ecole.Cours[1], [](TypeCours& c) {
      c.Etat = EtatPose;
      c.Place = 5;
      c.Duree += 1;
      c.DomainePotentiel = DomaineDe(MotAnnee & ~MotSemaine(9));
    });
    comparer("a course written");
    // Week sets at their ends: weeks 0 and 55, the byte after the course's weeks (the first
    // of its potential weeks) not empty, and a course whose sets are empty.
    Reecrire<TypeCours>(Cours(), ecole.Cours[2], [](TypeCours& c) {
      c.DomaineCours = DomaineDe(MotSemaine(1) | MotSemaine(53) | MotSemaine(55));
      c.DomainePotentiel = DomaineDe(MotSemaine(0) | MotSemaine(7) | MotSemaine(54));
    });
    Reecrire<TypeCours>(Cours(), ecole.Cours[3], [](TypeCours& c) {
      c.DomaineCours = DomaineDe(MotDomaineComplet);
      c.DomainePotentiel = DomaineDe(0);
    });
    comparer("week sets at their ends");
    // A child's kind of parentage.
    Reecrire<TypeCours>(Cours(), ecole.Fils[0], [](TypeCours& c) {
      c.Parente = PC_CoursSimple;
      c.Periode = PS_SemaineAB;
    });
    comparer("a child made a plain course");
    TypeCours nouveau;
    ASSERT_TRUE(TypeQo::LireArticle(Cours(), ecole.Cours[3], &nouveau));
    // Idents are unique in the table.
    nouveau.Ident = 900001;
    nouveau.Place = 2;
    const std::uint32_t ajoute = TypeQo::AjouterDepuisTampon(Cours(), &nouveau);
    ASSERT_NE(ajoute, 0u);
    comparer("a course added");
    ASSERT_TRUE(TypeQo::Supprimer(Cours(), ajoute));
    comparer("a course removed");
    nouveau.Ident = 900002;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(Cours(), &nouveau), 0u);
    comparer("a course added in a freed number");

    // Relations.
    Reecrire<TypeRelationCoursRessource>(Relations(), relations[1], [](TypeRelationCoursRessource& r) {
      r.Ressource += 1;
      r.Matiere += 3;
      r.DomaineRelation = DomaineDe(MotAnnee & ~MotSemaine(7));
    });
    comparer("a relation written");
    TypeRelationCoursRessource nouvelle;
    ASSERT_TRUE(TypeQo::LireArticle(Relations(), relations[2], &nouvelle));
    nouvelle.Cours = ecole.Cours[0];
    nouvelle.GenreRessource = GenreMoteurSalle;
    nouvelle.Ressource = ecole.Salles[0];
    nouvelle.Ident = 900001;
    const std::uint32_t ajoutee = TypeQo::AjouterDepuisTampon(Relations(), &nouvelle);
    ASSERT_NE(ajoutee, 0u);
    comparer("a relation added");
    ASSERT_TRUE(TypeQo::Supprimer(Relations(), ajoutee));
    comparer("a relation removed");
    ASSERT_TRUE(TypeQo::Supprimer(Relations(), relations[3]));
    comparer("another relation removed");
    // The freed number taken again by a new relation.
    nouvelle.Ressource = ecole.Salles[1];
    nouvelle.Ident = 900002;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(Relations(), &nouvelle), 0u);
    comparer("a relation added in a freed number");

    // Both in a transaction, rolled back.
    {
      TTransactionGardee transaction(base->DebuterTransaction(false));
      Reecrire<TypeCours>(Cours(), ecole.Cours[5], [](TypeCours& c) {
        c.Etat = EtatNonPlace;
        c.Matiere += 1;
        c.DomaineCours = DomaineDe(MotSemaine(3));
      });
      ASSERT_TRUE(TypeQo::Supprimer(Cours(), ecole.Cours[6]));
      nouveau.Ident = 900003;
      ASSERT_NE(TypeQo::AjouterDepuisTampon(Cours(), &nouveau), 0u);
      Reecrire<TypeRelationCoursRessource>(Relations(), relations[4], [](TypeRelationCoursRessource& r) {
        r.Cours = 0;
        r.GenreRessource = GenreMoteurClasse;
      });
      ASSERT_TRUE(TypeQo::Supprimer(Relations(), relations[5]));
      nouvelle.Ident = 900003;
      ASSERT_NE(TypeQo::AjouterDepuisTampon(Relations(), &nouvelle), 0u);
      comparer("changed in a transaction");
      transaction.Annuler();
    }
    comparer("rolled back");

    // A save point: the tables copied aside, changed, then put back in their cells (the copy
    // kept for a second restore, then taken).
    const auto changerApresSauvegarde = [&](std::uint32_t place) {
      Reecrire<TypeCours>(Cours(), ecole.Cours[7], [place](TypeCours& c) {
        c.Etat = EtatPose;
        c.Place = place;
      });
      ASSERT_TRUE(TypeQo::Supprimer(Cours(), ecole.Cours[6]));
      Reecrire<TypeRelationCoursRessource>(Relations(), relations[4], [](TypeRelationCoursRessource& r) {
        r.Matiere += 5;
        r.DomaineRelation = DomaineDe(MotSemaine(2));
      });
      ASSERT_TRUE(TypeQo::Supprimer(Relations(), relations[5]));
    };
    ASSERT_EQ(base->SauverTables(), nullptr);
    comparer("a save point taken");
    changerApresSauvegarde(3);
    comparer("changed after the save point");
    ASSERT_EQ(base->RestaurerTables(true), nullptr);
    comparer("restored, the save point kept");
    changerApresSauvegarde(4);
    comparer("changed again");
    ASSERT_EQ(base->RestaurerTables(false), nullptr);
    comparer("restored");

    // A course deleted, then its relations.
    ASSERT_TRUE(TypeQo::Supprimer(Cours(), ecole.Cours[4]));
    comparer("a course deleted");
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, ecole.Cours[4]))
      ASSERT_TRUE(TypeQo::Supprimer(Relations(), r));
    comparer("its relations deleted");

    ExtraireTousLesCours(contexte, 0);
    comparer("taken off the grid");
    LancerPlacementAutomatique(contexte, 0, nullptr, 0);
    comparer("placed");
  }
};

TEST_F(LecturesGardeesSourceBase, RelationsCommeUneSourceNeuveApresChaqueChangement) {
  TSourceCoursBase source(base);
  Changer([&](const std::string& etape) { ComparerRelations(source, etape); });
}

// With the source's own write of the homogeneity byte, which the source's lists do not follow.
TEST_F(LecturesGardeesSourceBase, CoursCommeUneSourceNeuveApresChaqueChangement) {
  TSourceCoursBase source(base);
  Changer([&](const std::string& etape) { ComparerCours(source, etape); });
  TCoursMoteur avant;
  ASSERT_TRUE(source.LireCours(ecole.Cours[2], avant));
  source.EcrireHomogeneite(ecole.Cours[2], static_cast<std::uint8_t>(avant.Homogeneite ^ 3));
  TCoursMoteur apres;
  ASSERT_TRUE(source.LireCours(ecole.Cours[2], apres));
  EXPECT_EQ(apres.Homogeneite, avant.Homogeneite ^ 3);
  ComparerCours(source, "the homogeneity written by the source");
}

TEST_F(LecturesGardeesSourceBase, ListesCommeUneSourceNeuveApresChaqueChangement) {
  TSourceCoursBase source(base);
  Changer([&](const std::string& etape) { ComparerListes(source, etape); });
}

// A course's reading is kept until its own record is written: the Place of every course
// changed in place, where the table is not told of it, shows in the readings of the courses
// written since alone (a modification, a deletion put back by a rollback, the source's own
// write of the homogeneity byte), the others read as they were kept; after the table is
// emptied and put back by a rollback, every course is read again.
TEST_F(LecturesGardeesSourceBase, UneLectureGardeEstRelueSeulementApresUneEcritureDeSonCours) {
  TSourceCoursBase source(base);
  const std::vector<std::uint32_t> cours = Numeros(Cours());
  ASSERT_GE(cours.size(), 6u);
  // Each course's place as its kept reading holds it, and as its record holds it.
  std::vector<std::uint32_t> gardees, enPlace;
  for (const std::uint32_t c : cours) {
    TCoursMoteur lu;
    ASSERT_TRUE(source.LireCours(c, lu));
    gardees.push_back(lu.Place);
  }
  enPlace = gardees;
  const auto changerEnPlace = [&] {
    for (std::size_t i = 0; i < cours.size(); ++i)
      enPlace[i] = static_cast<TypeCours*>(const_cast<void*>(TypeQo::ArticleEnPlace(Cours(), cours[i])))->Place += 100;
  };
  // The courses written since the readings (their positions in `cours`) read again; the others
  // as they were kept.
  const auto verifier = [&](const std::vector<std::size_t>& ecrits, const std::string& etape) {
    for (const std::size_t i : ecrits) gardees[i] = enPlace[i];
    for (std::size_t i = 0; i < cours.size(); ++i) {
      TCoursMoteur lu;
      ASSERT_TRUE(source.LireCours(cours[i], lu)) << etape;
      EXPECT_EQ(lu.Place, gardees[i]) << etape << ": course " << cours[i];
    }
  };
  changerEnPlace();
  Reecrire<TypeCours>(Cours(), cours[1], [](TypeCours&) {});
  Reecrire<TypeCours>(Cours(), cours[4], [](TypeCours&) {});
  verifier({1, 4}, "two courses written");
  changerEnPlace();
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    ASSERT_TRUE(TypeQo::Supprimer(Cours(), cours[2]));
    transaction.Annuler();
  }
  verifier({2}, "a deletion rolled back");
  changerEnPlace();
  TCoursMoteur lu;
  ASSERT_TRUE(source.LireCours(cours[3], lu));
  source.EcrireHomogeneite(cours[3], static_cast<std::uint8_t>(lu.Homogeneite ^ 1));
  verifier({3}, "the homogeneity written");
  changerEnPlace();
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    TypeQo::Vider(Cours());
    transaction.Annuler();
  }
  std::vector<std::size_t> tous(cours.size());
  for (std::size_t i = 0; i < tous.size(); ++i) tous[i] = i;
  verifier(tous, "the table emptied and put back");
}

// The courses written that a resource's relations name, as the source tells them since a stamp,
// are those the course table's own record of the records written gives since that stamp (each
// once for each of its relations naming the resource), for every resource and every stamp
// taken along many writes: a few courses of a teacher written one at a time, far more than
// the source holds for a resource, other courses among them, writes rolled back, courses
// placed again. Where the source answers that it does not know, more courses than it holds
// were written for the resource since the stamp.
TEST_F(LecturesGardeesSourceBase, LesCoursEcritsDUneRessourceSontCeuxDuRegistreDeLaTable) {
  TSourceCoursBase source(base);
  TSourceCoursBase lecteur(base);
  source.SuivreEcritsRessources();
  // The teacher with the most courses, and the resources of every course.
  std::uint32_t prof = 0;
  std::vector<std::uint32_t> coursProf;
  for (const std::uint32_t p : ecole.Professeurs) {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t r : lecteur.RelationsDeRessource(GenreMoteurProfesseur, p)) {
      TRelationMoteur rel;
      if (lecteur.LireRelation(r, rel) && std::ranges::find(v, rel.Cours) == v.end()) v.push_back(rel.Cours);
    }
    if (v.size() > coursProf.size()) {
      prof = p;
      coursProf = v;
    }
  }
  ASSERT_GE(coursProf.size(), 3u);
  const auto relationsDe = [&](std::uint32_t cours) {
    std::vector<TRelationMoteur> v;
    for (const std::uint32_t r : lecteur.RelationsDuCours(cours)) {
      TRelationMoteur rel;
      if (lecteur.LireRelation(r, rel)) v.push_back(rel);
    }
    return v;
  };
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const std::uint32_t c : NumerosLus(Cours()))
    for (const TRelationMoteur& rel : relationsDe(c))
      if (std::ranges::find(ressources, std::pair(rel.Genre, rel.Ressource)) == ressources.end())
        ressources.emplace_back(rel.Genre, rel.Ressource);
  std::vector<std::uint64_t> estampilles{TypeQo::EstampilleDe(Cours())};
  std::size_t comparees = 0, inconnues = 0, auDelaDesTenus = 0;
  // Every resource against every stamp taken so far.
  const auto comparer = [&](const std::string& etape) {
    source.SuivreEcritsRessources();
    estampilles.push_back(TypeQo::EstampilleDe(Cours()));
    std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>> attendus, tous;
    const auto noter = [&](std::uint64_t depuis, auto& parRessource) {
      parRessource.clear();
      std::span<const TEcritQo> ecrits;
      ASSERT_TRUE(TypeQo::EcritsDepuis(Cours(), depuis, ecrits)) << etape;
      for (const TEcritQo& x : ecrits)
        for (const TRelationMoteur& rel : relationsDe(x.Numero))
          parRessource[{rel.Genre, rel.Ressource}].push_back(x.Numero);
    };
    ASSERT_NO_FATAL_FAILURE(noter(estampilles.front(), tous));
    for (const std::uint64_t depuis : estampilles) {
      ASSERT_NO_FATAL_FAILURE(noter(depuis, attendus));
      for (const auto& [genre, numero] : ressources) {
        std::vector<std::uint32_t> attendu = attendus[{genre, numero}], donnes;
        const bool connus =
            source.PourCoursEcritsDeRessource(genre, numero, depuis, [&](std::uint32_t c) { donnes.push_back(c); });
        const std::string ou = etape + ": kind " + std::to_string(genre) + " resource " + std::to_string(numero);
        if (!connus) {
          EXPECT_GT(attendu.size(), 16u) << ou;
          ++inconnues;
          continue;
        }
        std::ranges::sort(attendu);
        std::ranges::sort(donnes);
        EXPECT_EQ(donnes, attendu) << ou;
        if (source.CoursDeRessourceNonEcrits(genre, numero, depuis)) EXPECT_TRUE(attendu.empty()) << ou;
        comparees += attendu.empty() ? 0 : 1;
        auDelaDesTenus += tous[{genre, numero}].size() > 16 && !attendu.empty() ? 1 : 0;
      }
    }
  };
  comparer("before any write");
  const std::uint32_t autre = ecole.Cours.back();
  for (std::uint32_t tour = 0; tour < 12; ++tour) {
    for (const std::uint32_t c : std::span(coursProf).first(3)) {
      Reecrire<TypeCours>(Cours(), c, [](TypeCours& x) { x.Matiere += 1; });
      comparer("round " + std::to_string(tour) + ", course " + std::to_string(c));
    }
    if (tour % 4 == 1) {
      Reecrire<TypeCours>(Cours(), coursProf[0], [](TypeCours& x) { x.Matiere += 1; });
      Reecrire<TypeCours>(Cours(), autre, [](TypeCours& x) { x.Matiere += 1; });
      Reecrire<TypeCours>(Cours(), coursProf[1], [](TypeCours& x) { x.Matiere += 1; });
      comparer("round " + std::to_string(tour) + ", three courses at once");
    }
    if (tour == 6) {
      TTransactionGardee transaction(base->DebuterTransaction(false));
      Reecrire<TypeCours>(Cours(), coursProf[2], [](TypeCours& x) { x.Matiere += 1; });
      Reecrire<TypeCours>(Cours(), autre, [](TypeCours& x) { x.Matiere += 1; });
      transaction.Annuler();
      comparer("two writes rolled back");
    }
  }
  LancerPlacementAutomatique(contexte, 0, nullptr, 0);
  comparer("placed");
  EXPECT_NE(prof, 0u);
  EXPECT_GT(comparees, 100u);
  EXPECT_GT(inconnues, 0u);
  EXPECT_GT(auDelaDesTenus, 100u) << "the source's record went round";
}

// The places of a course in a list of (course, place) sorted by course are those a walk of the
// whole list finds, in the list's order, for lists of every length up to beyond two powers of two,
// with courses held once, twice or three times (at the list's ends too), and for every course
// from below the first to beyond the last.
TEST(PlacesDuCours, CellesDUneMarcheDeTouteLaListe) {
  for (std::uint32_t n = 0; n <= 35; ++n)
    for (std::uint32_t repetition = 1; repetition <= 3; ++repetition) {
      std::vector<std::pair<std::uint32_t, std::uint32_t>> liste;
      for (std::uint32_t i = 0; i < n; ++i) liste.emplace_back(3 + 2 * (i / repetition), 100 + i);
      const std::uint32_t dernier = liste.empty() ? 0 : liste.back().first;
      for (std::uint32_t cours = 0; cours <= dernier + 2; ++cours) {
        std::vector<std::uint32_t> attendues, trouvees;
        for (const auto& [c, place] : liste)
          if (c == cours) attendues.push_back(place);
        PourPlacesDuCours(liste, cours, [&](std::uint32_t place) { trouvees.push_back(place); });
        EXPECT_EQ(trouvees, attendues) << n << " pairs, each course " << repetition << " times, course " << cours;
      }
    }
}

// Without a base, so without course and relation tables: every course is missing (read as
// all zero) and every relation too (the reading left as it was), at the first read and again.
TEST(LecturesGardeesSansTables, CoursEtRelationsManquants) {
  TSourceCoursBase source(nullptr);
  for (int fois = 0; fois < 2; ++fois)
    for (const std::uint32_t n : {0u, 1u, 7u, 1u << 22}) {
      TCoursMoteur c;
      c.Numero = 0xDEAD;
      c.Duree = 9;
      EXPECT_FALSE(source.LireCours(n, c)) << n;
      EXPECT_EQ(c, TCoursMoteur{}) << n;
      TRelationMoteur r;
      r.Numero = 0xDEAD;
      r.Matiere = 77;
      const TRelationMoteur avant = r;
      EXPECT_FALSE(source.LireRelation(n, r)) << n;
      EXPECT_EQ(r, avant) << n;
      TSourceCoursBase::TEtatCours e;
      EXPECT_FALSE(source.LireEtatCours(n, e)) << n;
      EXPECT_FALSE(source.ExisteCours(n)) << n;
    }
  EXPECT_TRUE(source.TousLesCours().empty());
  EXPECT_TRUE(source.RelationsDuCours(1).empty());
}

}  // namespace
}  // namespace brevanor
