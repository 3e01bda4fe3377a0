// A base poured into another of other sequences: a session of four places a sequence comes at
// the places per sequence the other grid allows (places of 10 minutes for 15 with six steps to
// the hour, two places of 15 minutes to a sequence of half an hour) with its day's hours, its
// councils, council unavailabilities and participants' unavailabilities at the same times; a
// session whose places keep their length comes as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "meetings/councils/BaseConseilsRencontresEssai.h"
#include "model/OutilsFusion.h"
#include "model/administration/Civilites.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/CopieCoursFusion.h"
#include "netbase/Fusion.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {
namespace {

using Plages = std::vector<TPlagePlaces>;

class FusionSessionsConseilEssai : public BaseConseilsRencontresEssai {
 protected:
  void SetUp() override {
    InitialiserAutresParticipantsConseil();
    BaseConseilsRencontresEssai::SetUp();
    TResultatParCode* r = nullptr;
    if (CiviliteVide(base) == 0) ASSERT_TRUE(CreerCiviliteSurModele(base, TypeCivilite{}, &r)) << TexteResultat(r);
    ASSERT_TRUE(CreerAutreParticipantConseil(base, "Blanc", "Rose", &r, 0, &participant)) << TexteResultat(r);
  }
  void TearDown() override {
    Liberer(cible);
    BaseConseilsRencontresEssai::TearDown();
  }
  // A council of session s whose course is placed at that place for that duration.
  std::uint32_t ConseilDans(std::uint32_t s, std::uint32_t place, std::uint32_t duree) {
    const std::uint32_t cours = CoursConseil(place);
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(base, cours, c));
    c.Duree = duree;
    EXPECT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c));
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_EQ(CodesApresAppel(CreerConseilDeClasse(base, s, cours, &r, 0, &n), r), TTroisCodes{});
    return n;
  }
  // The base's records poured into a base of the same school year and week whose sequences
  // last that many minutes and hold that many steps, as a conversion does.
  void Convertir(std::uint32_t minutes, std::uint32_t pas) {
    Liberer(cible);
    cible = BaseSourceFusion(contexte, reglages.Dossier());
    auto* zok = dynamic_cast<TNetBaseZoK*>(cible);
    auto* ici = dynamic_cast<TNetBaseZoK*>(base);
    ASSERT_NE(zok, nullptr);
    ASSERT_NE(ici, nullptr);
    TypeInfosBase& infos = zok->Infos();
    infos = ici->Infos();
    infos.SequencesParJour() = infos.SequencesParJour() * 60 / minutes;
    infos.PasParSequence() = pas;
    infos.PasParJour = static_cast<std::uint16_t>(pas * infos.SequencesParJour());
    infos.MinutesParPas = static_cast<std::uint16_t>(minutes / pas);
    infos.DureeSequence() = minutes / 1440.0;
    const TGrilleSemaine g = GrilleDeBase(cible);
    ASSERT_EQ(g.PasParHeure, pas);
    ASSERT_EQ(std::lround(g.LongueurHeure * 1440), minutes);
    TOptionsFusionCours options;
    auto parametres = CreerPossede<TNetParametresFusion>(0, &options);
    parametres->Genre = 3;
    parametres->Correspondances.CreerCorrespondancesFusion();
    TResultat* e = cible->FusionnerBases(base, parametres.get());
    EXPECT_EQ(e, nullptr) << TexteResultat(e);
    Liberer(e);
    parametres->Correspondances.LibererCorrespondancesFusion();
  }
  TypeSessionConseil Copie(const char* libelle, std::uint32_t& numero) {
    numero = TSessionConseil::Chercher(cible, libelle);
    EXPECT_NE(numero, 0u) << libelle;
    TypeSessionConseil s;
    EXPECT_TRUE(TSessionConseil::LireArticle(cible, numero, s));
    return s;
  }
  // The runs of every participant of the session copied; its only council.
  Plages RunsParticipants(std::uint32_t s) {
    Plages p;
    for (const std::uint32_t n : TIndisponibiliteParticipantConseil::DeSession(cible, s)) {
      TypeIndisponibiliteParticipantConseil a;
      EXPECT_TRUE(TIndisponibiliteParticipantConseil::LireArticle(cible, n, a));
      p.push_back({a.PlaceDebut, a.PlaceFin});
    }
    return p;
  }
  std::uint32_t SeulConseil(std::uint32_t s) {
    const std::vector<std::uint32_t> conseils = TConseilDeClasse::DeSession(cible, s);
    EXPECT_EQ(conseils.size(), 1u);
    return conseils.empty() ? 0 : conseils.front();
  }
  TypeCours CoursCopie(std::uint32_t conseil) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(cible, TConseilDeClasse::CoursDe(cible, conseil), c));
    return c;
  }

  // The participant unavailable over places debut to fin of session s.
  void Indispo(std::uint32_t s, std::uint32_t debut, std::uint32_t fin) {
    TypeIndisponibiliteParticipantConseil m;
    m.SessionConseil = s;
    m.PlaceDebut = debut;
    m.PlaceFin = fin;
    m.GenreParticipant = GPC_Autre;
    m.ParticipantConseil = participant;
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(CreerIndisponibiliteParticipantConseilSurModele(base, m, &r), r), TTroisCodes{});
  }

  TNetBase* cible = nullptr;
  std::uint32_t participant = 0;
};

TEST_F(FusionSessionsConseilEssai, ASessionAtAnotherResolutionKeepsItsTimes) {
  ASSERT_EQ(grille.PasParHeure, 2u);
  ASSERT_EQ(std::lround(grille.LongueurHeure * 1440), 60);
  // Two hours a day at four places an hour: places of 15 minutes.
  TResultatParCode* r = nullptr;
  std::uint32_t quarts = 0;
  const TValeursSessionConseil v{.DateDebut = vendredi, .DateFin = vendredi + 6, .PlaceRelativeAZoZ = 2,
                                 .PlacesParSequence = 4, .DureeParJour = 8, .JoursDansSession = 5,
                                 .PlacesDansSession = 40};
  ASSERT_EQ(CodesApresAppel(CreerSessionConseil(base, "Quarts", v, &r, 0, &quarts), r), TTroisCodes{});
  // The second hour of the first day; from 0:15 to 0:45 of the second day, and from 0:45 to
  // 1:15, which wider places make overlap.
  Indispo(quarts, 4, 7);
  Indispo(quarts, 9, 10);
  Indispo(quarts, 11, 12);
  // A council at half past the first hour of the second day for 30 minutes, unavailable its
  // first hour.
  const std::uint32_t conseil = ConseilDans(quarts, 10, 2);
  IndispoConseil(conseil, 8, 11);
  // The fixture's session: two places of 30 minutes an hour, which six steps an hour still hold.
  const std::uint32_t pareil = ConseilPlace(5, 2);
  IndispoConseil(pareil, 4, 7);
  Indispo(session, 2, 5);

  struct Cas {
    const char* grille;
    std::uint32_t minutes, pas;
    std::uint32_t places, duree;  // the copy of the 15-minute session: places a sequence and a day
    Plages runs;
    std::uint32_t placeConseil, dureeConseil;
    Plages runsConseil;
    std::uint32_t placesPareil;  // the 30-minute session's places a sequence
  };
  const Cas cas[] = {
      // Places of 10 minutes: every time kept, a run widened to the places holding it, runs
      // that now overlap joined.
      {"one hour of six steps", 60, 6, 6, 12, {{6, 11}, {13, 19}}, 15, 3, {{12, 17}}, 2},
      // Two places of 15 minutes a sequence: the same places.
      {"half an hour of one step", 30, 1, 2, 8, {{4, 7}, {9, 10}, {11, 12}}, 10, 2, {{8, 11}}, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.grille);
    Convertir(c.minutes, c.pas);
    std::uint32_t q = 0, h = 0;
    const TypeSessionConseil s = Copie("Quarts", q);
    EXPECT_EQ(s.PlacesParSequence, c.places);
    EXPECT_EQ(s.DureeParJour, c.duree) << "the same two hours a day";
    EXPECT_EQ(s.PlacesDansSession, static_cast<std::int32_t>(5 * c.duree));
    EXPECT_EQ(RunsParticipants(q), c.runs);
    const std::uint32_t k = SeulConseil(q);
    EXPECT_EQ(CoursCopie(k).Place, c.placeConseil);
    EXPECT_EQ(CoursCopie(k).Duree, c.dureeConseil);
    EXPECT_EQ(CoursCopie(k).Etat, EC_Pose);
    EXPECT_EQ(TIndisponibiliteConseil::PlagesDeConseil(cible, k), c.runsConseil);

    const TypeSessionConseil hiver = Copie("Hiver", h);
    EXPECT_EQ(hiver.PlacesParSequence, c.placesPareil);
    EXPECT_EQ(hiver.DureeParJour, 4u);
    EXPECT_EQ(RunsParticipants(h), (Plages{{2, 5}}));
    const std::uint32_t kh = SeulConseil(h);
    EXPECT_EQ(CoursCopie(kh).Place, 5u);
    EXPECT_EQ(CoursCopie(kh).Duree, 2u);
    EXPECT_EQ(TIndisponibiliteConseil::PlagesDeConseil(cible, kh), (Plages{{4, 7}}));
  }
}

}  // namespace
}  // namespace brevanor::test
