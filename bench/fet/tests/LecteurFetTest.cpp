// The reader of ".fet" files: a small hand-written school read whole (split activities,
// inactive ones left out, the mapped constraints, what it cannot map counted), and the files
// it refuses.
#include "common/DossierSourcesTests.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fet/LecteurFet.h"

using namespace brevanor::fet;

namespace {

// The seed of the fuzz target: a school of two days of three hours, written by hand.
std::string cheminEcoleFet() {
  return (std::filesystem::path(brevanor::essai::DossierSourcesTests) / "fuzz" /
          "corpus" / "lecteurfet" / "ecole.fet")
      .string();
}

std::string enveloppeFet(const std::string& corps) {
  return "<fet><Days_List><Day>Lu</Day><Day>Ma</Day></Days_List><Hours_List><Hour>1</Hour><Hour>2</Hour>"
         "</Hours_List><Teachers_List><Teacher><Name>T</Name></Teacher></Teachers_List>" +
         corps + "</fet>";
}

}  // namespace

TEST(LecteurFet, UneEcoleEcriteALaMain) {
  const TDescriptionFet d = ChargerFet(cheminEcoleFet());
  EXPECT_EQ(d.Version, "6.8.5");
  EXPECT_EQ(d.Etablissement, "Lycée d'essai");
  EXPECT_EQ(d.Jours, (std::vector<std::string>{"Lundi", "Mardi"}));
  EXPECT_EQ(d.Heures, (std::vector<std::string>{"08:00", "09:00", "10:00"}));  // the older form of a name
  EXPECT_EQ(d.Professeurs, (std::vector<std::string>{"Dupont", "Martin"}));
  EXPECT_EQ(d.Matieres, (std::vector<std::string>{"Maths", "Histoire"}));
  ASSERT_EQ(d.Salles.size(), 1u);
  EXPECT_EQ(d.Salles[0].Capacite, 32);
  ASSERT_EQ(d.Annees.size(), 1u);
  ASSERT_EQ(d.Annees[0].Groupes.size(), 1u);
  EXPECT_EQ(d.Annees[0].Effectif, 30);
  ASSERT_EQ(d.Annees[0].Groupes[0].SousGroupes.size(), 2u);
  EXPECT_EQ(d.Annees[0].Groupes[0].SousGroupes[1].Nom, "Seconde A2");
  EXPECT_EQ(d.Annees[0].Groupes[0].SousGroupes[1].Effectif, 15);

  // Three active activities, the inactive one left out; the split one in two parts.
  ASSERT_EQ(d.Activites.size(), 3u);
  EXPECT_EQ(d.ActivitesInactives, 1u);
  const auto parties = d.Parties(2);
  ASSERT_EQ(parties.size(), 2u);
  EXPECT_EQ(parties[0]->Duree + parties[1]->Duree, 3);
  EXPECT_EQ(parties[1]->DureeTotale, 3);
  EXPECT_EQ(parties[0]->Professeurs, (std::vector<std::string>{"Martin", "Dupont"}));
  EXPECT_EQ(parties[0]->Eleves, (std::vector<std::string>{"Seconde A1", "Seconde A2"}));
  EXPECT_TRUE(d.Parties(0).empty());

  // Not-available times of a teacher (the slot of an unknown day left out) and of a room.
  ASSERT_EQ(d.Indisponibilites.size(), 2u);
  EXPECT_EQ(d.Indisponibilites[0].Genre, TGenreRessourceFet::Professeur);
  EXPECT_EQ(d.Indisponibilites[0].Nom, "Martin");
  EXPECT_EQ(d.Indisponibilites[0].Creneaux, (std::vector<TCreneauFet>{{0, 0}, {1, 2}}));
  EXPECT_EQ(d.Indisponibilites[1].Genre, TGenreRessourceFet::Salle);
  EXPECT_EQ(d.Indisponibilites[1].Creneaux, (std::vector<TCreneauFet>{{0, 1}}));
  EXPECT_EQ(d.Pauses, (std::vector<TCreneauFet>{{1, 1}}));

  ASSERT_EQ(d.Maxima.size(), 3u);
  EXPECT_EQ(d.Maxima[0].Genre, TGenreMaximumFet::HeuresParJour);
  EXPECT_EQ(d.Maxima[0].Nom, "Dupont");
  EXPECT_EQ(d.Maxima[0].Valeur, 2);
  EXPECT_EQ(d.Maxima[1].Genre, TGenreMaximumFet::JoursParSemaine);
  EXPECT_EQ(d.Maxima[1].Ressource, TGenreRessourceFet::TousProfesseurs);
  EXPECT_EQ(d.Maxima[2].Genre, TGenreMaximumFet::TrousParSemaine);
  EXPECT_EQ(d.Maxima[2].Ressource, TGenreRessourceFet::Eleves);
  EXPECT_DOUBLE_EQ(d.Maxima[2].Poids, 95.5);
  EXPECT_EQ(d.ContraintesInactives, 1u);

  // What it cannot map, by name.
  const std::map<std::string, std::size_t, std::less<>> attendus = {
      {"Activity_Tag", 1},  // the tag list's entry (the activity's tag is kept on it)
      {"Building", 1},
      {"ConstraintActivityPreferredRoom", 1},
      {"ConstraintActivityPreferredStartingTime", 1},
      {"ConstraintTeacherNotAvailableTimes (créneau inconnu)", 1},
      {"ConstraintTeacherNotAvailableTimes (ressource inconnue)", 1},
  };
  EXPECT_EQ(d.NonConvertis, attendus);
  EXPECT_EQ(d.NombreNonConvertis(), 6u);

  const std::vector<std::string> resume = ResumeFet(d);
  ASSERT_EQ(resume.size(), 12u);
  EXPECT_EQ(resume[3], "Activités : 3 (dont parties d'activités fractionnées : 2, inactives ignorées : 1)");
  EXPECT_EQ(resume[5], "Non converti : 6");
  EXPECT_EQ(resume[6], "  Activity_Tag : 1");
}

TEST(LecteurFet, FichiersRefuses) {
  std::string profond = "<fet>";
  for (int i = 0; i < ProfondeurMaxFet + 1; ++i) profond += "<a>";
  for (int i = 0; i < ProfondeurMaxFet + 1; ++i) profond += "</a>";
  profond += "</fet>";
  const struct {
    const char* Cas;
    std::string Texte;
  } cas[] = {
      {"pas du XML", "<fet><Days_List>"},
      {"entité déclarée", "<?xml version=\"1.0\"?><!DOCTYPE fet [<!ENTITY e \"x\">]><fet>&e;</fet>"},
      {"autre racine", "<emploi/>"},
      {"sans heures", "<fet><Days_List><Day>Lu</Day></Days_List></fet>"},
      {"compte de jours faux",
       "<fet><Days_List><Number_of_Days>3</Number_of_Days><Day>Lu</Day></Days_List><Hours_List><Hour>1</Hour>"
       "</Hours_List></fet>"},
      {"durée nulle", enveloppeFet("<Activities_List><Activity><Duration>0</Duration></Activity></Activities_List>")},
      {"durée plus longue qu'un jour",
       enveloppeFet("<Activities_List><Activity><Duration>3</Duration></Activity></Activities_List>")},
      {"nombre mal formé", enveloppeFet("<Activities_List><Activity><Id>12abc</Id></Activity></Activities_List>")},
      {"poids hors bornes",
       enveloppeFet("<Time_Constraints_List><ConstraintTeachersMaxDaysPerWeek><Weight_Percentage>150"
                    "</Weight_Percentage><Max_Days_Per_Week>1</Max_Days_Per_Week></ConstraintTeachersMaxDaysPerWeek>"
                    "</Time_Constraints_List>")},
      {"maximum absent",
       enveloppeFet("<Time_Constraints_List><ConstraintTeachersMaxDaysPerWeek></ConstraintTeachersMaxDaysPerWeek>"
                    "</Time_Constraints_List>")},
      {"compte de créneaux faux",
       enveloppeFet("<Time_Constraints_List><ConstraintBreakTimes><Number_of_Break_Times>2</Number_of_Break_Times>"
                    "<Break_Time><Day>Lu</Day><Hour>1</Hour></Break_Time></ConstraintBreakTimes>"
                    "</Time_Constraints_List>")},
      {"trop profond", profond},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_THROW((void)LireFet(c.Texte), EErreurFet);
  }
  EXPECT_THROW((void)LireFet(std::string(TailleMaxFet + 1, ' ')), EErreurFet);
  EXPECT_THROW((void)ChargerFet("/nulle/part/absent.fet"), EErreurFet);

  // The same frame with a valid activity reads.
  const TDescriptionFet d = LireFet(enveloppeFet(
      "<Activities_List><Activity><Teacher>T</Teacher><Duration>2</Duration></Activity></Activities_List>"));
  ASSERT_EQ(d.Activites.size(), 1u);
  EXPECT_EQ(d.Activites[0].Duree, 2);
  EXPECT_EQ(d.Activites[0].DureeTotale, 2);
}

// A maximum above what the grid holds is what the comparison timetabler takes: it is read and
// cannot bind. Every active constraint is also kept as it stands, with its listed activities,
// plain fields and slots (an unknown slot marked), whatever its kind.
TEST(LecteurFet, LesContraintesSontGardeesTellesQuellesEtUnMaximumTropGrandEstLu) {
  const TDescriptionFet d = LireFet(enveloppeFet(
      "<Activities_List><Activity><Teacher>T</Teacher><Id>7</Id><Activity_Tag>x</Activity_Tag></Activity>"
      "</Activities_List><Time_Constraints_List>"
      "<ConstraintTeachersMaxDaysPerWeek><Max_Days_Per_Week>3</Max_Days_Per_Week></ConstraintTeachersMaxDaysPerWeek>"
      "<ConstraintTeacherMaxHoursDaily><Teacher_Name>T</Teacher_Name><Maximum_Hours_Daily>9</Maximum_Hours_Daily>"
      "</ConstraintTeacherMaxHoursDaily>"
      "<ConstraintActivityPreferredStartingTimes><Weight_Percentage>95</Weight_Percentage><Activity_Id>7</Activity_Id>"
      "<Preferred_Starting_Time><Preferred_Starting_Day>Ma</Preferred_Starting_Day>"
      "<Preferred_Starting_Hour>2</Preferred_Starting_Hour></Preferred_Starting_Time>"
      "<Preferred_Starting_Time><Preferred_Starting_Day>Di</Preferred_Starting_Day>"
      "<Preferred_Starting_Hour>2</Preferred_Starting_Hour></Preferred_Starting_Time>"
      "</ConstraintActivityPreferredStartingTimes>"
      "<ConstraintActivitiesSameStartingTime><Active>false</Active><Activity_Id>7</Activity_Id>"
      "</ConstraintActivitiesSameStartingTime>"
      "</Time_Constraints_List><Space_Constraints_List><ConstraintSubjectPreferredRooms><Subject>S</Subject>"
      "<Preferred_Room>A</Preferred_Room><Preferred_Room>B</Preferred_Room></ConstraintSubjectPreferredRooms>"
      "</Space_Constraints_List>"));
  ASSERT_EQ(d.Maxima.size(), 2u);
  EXPECT_EQ(d.Maxima[0].Valeur, 2);  // two days in the grid
  EXPECT_EQ(d.Maxima[1].Valeur, 2);  // two hours a day
  ASSERT_EQ(d.Activites.size(), 1u);
  EXPECT_EQ(d.Activites[0].Etiquettes, std::vector<std::string>{"x"});

  ASSERT_EQ(d.Contraintes.size(), 4u);  // the inactive one left out
  EXPECT_EQ(d.ContraintesInactives, 1u);
  const TContrainteFet& debuts = d.Contraintes[2];
  EXPECT_EQ(debuts.Genre, "ConstraintActivityPreferredStartingTimes");
  EXPECT_EQ(debuts.Poids, 95);
  EXPECT_FALSE(debuts.Espace);
  EXPECT_EQ(debuts.Activites, std::vector<std::int32_t>{7});
  EXPECT_EQ(debuts.Creneaux, (std::vector<TCreneauFet>{{1, 1}}));
  EXPECT_TRUE(debuts.CreneauInconnu);
  EXPECT_EQ(d.Contraintes[1].Entier("Maximum_Hours_Daily"), 9);  // as the file says
  const TContrainteFet& salles = d.Contraintes[3];
  EXPECT_TRUE(salles.Espace);
  EXPECT_EQ(salles.Champ("Subject"), "S");
  EXPECT_EQ(salles.Listes.at("Preferred_Room"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(salles.Entier("Subject", -1), -1);
}
