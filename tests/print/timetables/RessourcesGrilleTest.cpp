// The resources of a grid over a school built through the orders, the print kinds'
// conversions and association table, and the layout of weekly timetable grids on a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/OutilsCalendriers.h"
#include "model/courses/Calendriers.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/PeriodesGrille.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "OutilsRessourcesGrilleEssai.h"

namespace brevanor {
namespace {

const char* NomGenreTableEssai(std::uint8_t g) {
  static const char* const noms[] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};
  return noms[g];
}

using essai::TPaires;

class RessourcesGrilleEcole : public essai::TEcoleRessourcesGrilleEssai {
 protected:
  void SetUp() override {
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(6, 2, 2, 3, 2);
    d.Groupes = 1;
    ASSERT_NO_FATAL_FAILURE(Construire("grilles.ZOK", d));
    ASSERT_FALSE(ecole.Groupes.empty());
  }
};

TEST_F(RessourcesGrilleEcole, UneClasseSelonLeFiltre) {
  const std::uint32_t classe = ecole.Classes[0];
  const auto parties = TAccesPartiesDeClasse::PartiesDeClasse(base, classe);
  ASSERT_EQ(parties.size(), 2u);
  EXPECT_TRUE(Ressources(classe, ClasseImp, 0).empty());
  EXPECT_TRUE(Ressources(classe, ClasseImp, BitImp(impAvecClassePourPartie) | BitImp(impAvecComposantePourGroupe)).empty());
  EXPECT_EQ(Ressources(classe, ClasseImp, BitImp(impAvecClassePourClasse)), (TPaires{{classe, ClasseImp}}));
  EXPECT_EQ(Ressources(classe, ClasseImp, BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse)),
            (TPaires{{classe, ClasseImp}, {parties[0], PartieImp}, {parties[1], PartieImp}}));
  EXPECT_EQ(Ressources(classe, ClasseImp, BitImp(impAvecPartiePourClasse)),
            (TPaires{{parties[0], PartieImp}, {parties[1], PartieImp}}));
}

TEST_F(RessourcesGrilleEcole, UnePartieUnGroupeUnProfesseur) {
  const std::uint32_t classe = ecole.Classes[1];
  const std::uint32_t partie = TAccesPartiesDeClasse::PartiesDeClasse(base, classe).at(0);
  EXPECT_EQ(Ressources(partie, PartieImp, 0), (TPaires{{partie, PartieImp}}));
  EXPECT_EQ(Ressources(partie, PartieImp, BitImp(impAvecClassePourPartie)),
            (TPaires{{partie, PartieImp}, {classe, ClasseImp}}));

  const std::uint32_t groupe = ecole.Groupes[0];
  EXPECT_EQ(Ressources(groupe, GroupeImp, BitImp(impAvecClassePourClasse)), (TPaires{{groupe, GroupeImp}}));
  const TPaires avecComposantes = Ressources(groupe, GroupeImp, BitImp(impAvecComposantePourGroupe));
  ASSERT_EQ(avecComposantes.size(), 3u);  // the group and its two classes
  EXPECT_EQ(avecComposantes[0], (std::pair<std::uint32_t, std::uint8_t>{groupe, GroupeImp}));
  EXPECT_EQ(avecComposantes[1].second, ClasseImp);
  EXPECT_EQ(avecComposantes[2].second, ClasseImp);

  EXPECT_EQ(Ressources(ecole.Professeurs[0], ProfesseurImp, 0xFF), (TPaires{{ecole.Professeurs[0], ProfesseurImp}}));
  EXPECT_EQ(Ressources(ecole.Salles[1], SalleImp, 0), (TPaires{{ecole.Salles[1], SalleImp}}));
  EXPECT_TRUE(Ressources(1, ResponsableImp, 0xFF).empty());

  for (std::uint8_t g : {ProfesseurImp, GroupeImp, ClasseImp, PartieImp, SalleImp})
  {
    EXPECT_NE(TableDuGenreImp(base, g), nullptr) << int(g);
    EXPECT_EQ(TableDuGenreImp(base, g), TableDuGenre(base, NomGenreTableEssai(g))) << int(g);
  }
  EXPECT_EQ(TableDuGenreImp(base, ParticipantConseilImp), nullptr);
}

TypeDomaineHebdomadaire grilleSemaines(std::int32_t premiere, std::int32_t derniere) {
  TypeDomaineHebdomadaire d{};
  for (std::int32_t s = premiere; s <= derniere; ++s) d.Inclure(s);
  return d;
}

// Periods of two calendars made through the orders: the periods of a resource without
// calendar are those of every calendar but the whole year, grouped calendar after calendar.
TEST_F(RessourcesGrilleEcole, PeriodesDesCalendriers) {
  // The calendars themselves are records of the table (a new school has none).
  ASSERT_EQ(test::CalendrierEssai(base, 1, "Trimestres"), 1u);
  ASSERT_EQ(test::CalendrierEssai(base, 2, "Semestres"), 2u);
  std::uint32_t t2 = 0, t1 = 0, s1 = 0;
  ASSERT_TRUE(CreerPeriode(base, "Trimestre 2", grilleSemaines(13, 24), nullptr, 0, &t2, 1));
  ASSERT_TRUE(CreerPeriode(base, "Semestre 1", grilleSemaines(1, 18), nullptr, 0, &s1, 2));
  ASSERT_TRUE(CreerPeriode(base, "Trimestre 1", grilleSemaines(1, 12), nullptr, 0, &t1, 1));
  std::set<std::uint32_t> periodes;
  PeriodesDeRessourceImp(base, ecole.Professeurs[0], ProfesseurImp, periodes);
  EXPECT_EQ(periodes, (std::set<std::uint32_t>{t1, t2, s1}));
  EXPECT_FALSE(periodes.contains(TPeriode::NumeroAnneeComplete(base)));

  std::vector<std::uint32_t> liste{99};
  PeriodesParCalendrier(base, periodes, liste);
  ASSERT_EQ(liste.size(), 3u);
  // Calendar 1's periods first, then calendar 2's.
  EXPECT_EQ(liste[2], s1);
  EXPECT_TRUE((liste[0] == t1 && liste[1] == t2) || (liste[0] == t2 && liste[1] == t1));
  PeriodesParCalendrier(base, {t1, t2}, liste);
  std::vector<std::uint32_t> ordre;
  PeriodesDansLOrdre(base, {t1, t2}, ordre);
  EXPECT_EQ(liste, ordre);
  PeriodesParCalendrier(base, {}, liste);
  EXPECT_TRUE(liste.empty());
}

TEST_F(RessourcesGrilleEcole, JourFerieDeLaPremiereSemaine) {
  const TGrilleSemaine g = GrilleDeBase(base);
  const double lundi = g.DebutAnnee + 7.0 * 2 + JourOuvreNumero(g, 1);  // day column 1 of week 3
  EXPECT_FALSE(EstJourFerieDeSemaine(base, 1, grilleSemaines(3, 5)));
  ASSERT_TRUE(CreerJourFerie(base, lundi, lundi));
  EXPECT_TRUE(EstJourFerieDeSemaine(base, 1, grilleSemaines(3, 5)));
  EXPECT_FALSE(EstJourFerieDeSemaine(base, 0, grilleSemaines(3, 5)));
  EXPECT_FALSE(EstJourFerieDeSemaine(base, 1, grilleSemaines(4, 5)));
  EXPECT_FALSE(EstJourFerieDeSemaine(base, 1, TypeDomaineHebdomadaire{}));
  EXPECT_TRUE(TSourcesGrillesZOK::EstJourFerieToutesSemaines(base, 1, grilleSemaines(3, 3)));
  EXPECT_FALSE(TSourcesGrillesZOK::EstJourFerieToutesSemaines(base, 1, grilleSemaines(3, 4)));
}

// The date range of a week set in the three lengths, from the week set's own writer.
TEST_F(RessourcesGrilleEcole, DatesDesSemainesEnTroisLongueurs) {
  const TGrilleSemaine g = GrilleDeBase(base);
  const TypeDomaineHebdomadaire s = grilleSemaines(3, 5);
  const std::string styles[] = {"duau dd mmmm yyyy", "duau dd mmm yy", "duau dd mm yy"};
  for (std::uint8_t l = 0; l < 3; ++l)
    EXPECT_EQ(TSourcesGrillesZOK::LibelleDatesSemaines(base, 0, 4, l, s),
              TMethodesDomaine::PeriodeEnTexte(s, static_cast<std::int32_t>(JourOuvreNumero(g, 0)), g.DebutAnnee,
                                               static_cast<std::int32_t>(JourOuvreNumero(g, 4)), styles[l]));
  EXPECT_EQ(TSourcesGrillesZOK::LibelleDatesSemaines(base, 0, 4, 2, s).rfind("du ", 0), 0u);
  EXPECT_EQ(TSourcesGrillesZOK::LibelleDatesSemaines(base, 0, 4, 0, TypeDomaineHebdomadaire{}), "?");
}

TEST(GenresRessourcesImp, Conversions) {
  for (std::uint8_t g = 0; g < 10; ++g) {
    const bool garde = g >= GroupeImp && g <= SalleImp;
    EXPECT_EQ(TConvertisseurGenre::GenreDeGenreImp(g), garde ? g : 0) << int(g);
    EXPECT_EQ(TConvertisseurGenre::GenreImpDeGenre(g), garde ? g : ProfesseurImp) << int(g);
    EXPECT_EQ(TConvertisseurGenre::GenrePublicationDeGenreImp(g), g >= 1 && g <= 5 ? g : 0) << int(g);
  }
  const std::pair<std::uint8_t, std::uint8_t> affichages[] = {{2, ProfesseurImp}, {3, ClasseImp}, {4, EleveImp},
                                                              {5, GroupeImp},     {6, SalleImp},  {7, PartieImp},
                                                              {9, ProfesseurImp}};
  for (const auto& [affichage, genre] : affichages)
    EXPECT_EQ(TConvertisseurGenre::GenreImpDeGenreAffichage(affichage, PartieImp), genre) << int(affichage);
  for (std::uint8_t g = 0; g <= ResponsableImp; ++g) {
    const std::uint8_t site = TConvertisseurGenre::GenreSiteDeGenreImp(g);
    if (site != 0) EXPECT_EQ(TConvertisseurGenre::GenreImpDeGenreSite(site), g);
  }
  EXPECT_EQ(TConvertisseurGenre::GenreSiteDeGenreImp(GroupeImp), 0);
  EXPECT_EQ(TConvertisseurGenre::GenrePublicationDeGenreSite(1), 2);
  EXPECT_EQ(TConvertisseurGenre::GenrePublicationDeGenreSite(4), 5);
  EXPECT_EQ(TConvertisseurGenre::GenrePublicationDeGenreSite(5), 0);
  EXPECT_EQ(TConvertisseurGenre::DossierDeGenreSite(2), 1);
  EXPECT_EQ(TConvertisseurGenre::DossierDeGenreSite(5), 4);
  EXPECT_EQ(TConvertisseurGenre::DossierDeGenreSite(6), 0);
}

TEST(GenresRessourcesImp, TableDAssociation) {
  const auto table = [](std::uint32_t n) {
    auto* t = new TTableRessourcesImp;
    t->Ajouter(n, ClasseImp);
    return t;
  };
  TTableAssociationRessourcesImp a(true, false);
  EXPECT_TRUE(a.Ajouter(1, ProfesseurImp, table(10)));
  EXPECT_TRUE(a.Ajouter(1, SalleImp, table(11)));
  TTableRessourcesImp* refusee = table(12);
  EXPECT_FALSE(a.Ajouter(1, ProfesseurImp, refusee));
  delete refusee;  // refused: still the caller's
  std::int32_t i = -1;
  ASSERT_TRUE(a.Chercher(1, SalleImp, i));
  EXPECT_EQ(i, 1);
  EXPECT_FALSE(a.Chercher(2, SalleImp, i));

  TTableAssociationRessourcesImp copie(false, true);
  copie.CopierDe(a);
  // Outside the entries nothing goes and the answer says so.
  for (const std::int32_t hors : {-1, 2}) EXPECT_FALSE(a.Supprimer(hors)) << hors;
  EXPECT_EQ(a.Nombre(), 2);
  EXPECT_TRUE(a.Supprimer(0));
  ASSERT_EQ(a.Nombre(), 1);
  EXPECT_EQ(a.GetGenre(0), SalleImp);
  ASSERT_EQ(copie.Nombre(), 2);
  EXPECT_NE(copie.GetTable(0), nullptr);
  EXPECT_EQ(copie.GetTable(0)->GetNumero(0), 10u);  // its own copy outlives the entry taken out
  EXPECT_TRUE(copie.Ajouter(1, ProfesseurImp, nullptr));
  EXPECT_EQ(copie.Nombre(), 3);
  // The only entry taken out leaves an empty table, which then has nothing to take out.
  EXPECT_TRUE(a.Supprimer(0));
  EXPECT_EQ(a.Nombre(), 0);
  EXPECT_FALSE(a.Supprimer(0));
  a.Vider();
  EXPECT_EQ(a.Nombre(), 0);
}

// ---- The layout of the weekly grids

class OptionsDispositionEssai : public TOptionsImprimable, public IDispositionGrillesEmploi {
 public:
  std::int32_t X = 1, Y = 1;
  std::int32_t NombreGrilleX() const override { return X; }
  std::int32_t NombreGrilleY() const override { return Y; }
};

class ImprimableDispositionEssai : public TImprimable {
 public:
  explicit ImprimableDispositionEssai(TRapport& r) : TImprimable(r) {}
  bool DessinerBloc(TBlocImpression&, bool) override { return true; }
  void Suivant() override {}
};

TEST(DispositionGrillesEmploi, LesXEtYDeLUtilisateurDecidentDeDeuxASixGrilles) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapportGrilleEmploi>(contexte);
  // Without X and Y the report's own table.
  EXPECT_EQ(rapport->CalculerDisposition(2, true), rapport->TRapport::CalculerDisposition(2, true));
  auto* imprimable = Creer<ImprimableDispositionEssai>(*rapport);
  auto options = CreerPossede<OptionsDispositionEssai>();
  OptionsDispositionEssai& o = *options;
  imprimable->SetOptions(std::move(options));
  struct TCas {
    std::int32_t N, X, Y;
    TTailleImp Attendu;
  } cas[] = {
      {0, 1, 2, {1, 1}}, {1, 1, 2, {1, 1}}, {2, 1, 2, {1, 2}}, {2, 2, 2, {2, 1}}, {2, 2, 1, {2, 1}},
      {3, 1, 3, {1, 3}}, {3, 3, 1, {3, 1}}, {4, 1, 4, {2, 2}}, {5, 2, 3, {2, 3}}, {6, 3, 2, {3, 2}},
      {6, 2, 2, {3, 2}},
  };
  for (const TCas& c : cas) {
    o.X = c.X, o.Y = c.Y;
    for (bool paysage : {false, true})
      EXPECT_EQ(rapport->CalculerDisposition(c.N, paysage), c.Attendu) << c.N << " " << c.X << "x" << c.Y << " " << paysage;
  }
  // Seven and more: the framework's table, landscape swapping.
  o.X = 1, o.Y = 4;
  EXPECT_EQ(rapport->CalculerDisposition(8, true), rapport->TRapport::CalculerDisposition(8, true));
  EXPECT_EQ(rapport->CalculerDisposition(8, false), rapport->TRapport::CalculerDisposition(8, false));
}

}  // namespace
}  // namespace brevanor
