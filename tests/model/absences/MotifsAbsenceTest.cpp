// Absence reasons: the fifteen defaults of a base and their protection, labels unique whatever
// their case, the status of one genre, the older one-status layouts and the dump.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/absences/MotifsAbsence.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor::test {

class MotifsAbsence : public BaseGenresEssai {
 protected:
  std::uint32_t Motif(const std::string& libelle, std::uint8_t statutProfesseur = smPersonnel) {
    const std::uint8_t statuts[NombreGenresMotif] = {statutProfesseur, 0, 0, 0, 0};
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMotifAbsence(base, libelle, 0x123456, statuts, 0, &r)) << Codes(r);
    Liberer(r);
    return NumeroCourantGenre(GenreMotifAbsence, base);
  }
  std::uint32_t ParDefaut(std::uint8_t rang) {
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == rang) return n;
    }
    return 0;
  }
};

// The defaults in rank order with their colours and statuses; a second run creates nothing; a
// user reason holding a default label in another case makes that rank fail (37 gathered as 7).
TEST_F(MotifsAbsence, TheFifteenDefaultsAreCreatedOnceAndOnlyTheMissingOnesAgain) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
  TNetGenre* t = TableMotifAbsence(base);
  ASSERT_EQ(t->NombreArticles(), 15u);
  for (std::uint8_t rang = 1; rang <= 15; ++rang) EXPECT_NE(ParDefaut(rang), 0u) << int(rang);
  TypeMotifAbsence m;
  ASSERT_TRUE(LireMotifAbsence(base, ParDefaut(1), m));
  EXPECT_EQ(LireTexteCourt(&m.Libelle), "Maladie");
  EXPECT_EQ(m.CouleurMotif, 0x00FFFFu);
  ASSERT_TRUE(LireMotifAbsence(base, ParDefaut(13), m));
  EXPECT_EQ(LireTexteCourt(&m.Libelle), "Activité culturelle");
  EXPECT_EQ(m.CouleurMotif, 166u | (202u << 8) | (240u << 16));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.StatutMotif), 5), std::string("\3\4\4\4\0", 5));
  EXPECT_EQ(GenresAvecStatut(m), 0b1111);
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
  EXPECT_EQ(t->NombreArticles(), 15u);

  // Rank 1 gone and taken by a user reason "maladie": only that rank fails.
  ASSERT_TRUE(SupprimerMotifAbsence(base, ParDefaut(1), true, &r)) << Codes(r);
  ASSERT_TRUE(SupprimerMotifAbsence(base, ParDefaut(2), true, &r)) << Codes(r);
  const std::uint32_t maladie = Motif("maladie");
  EXPECT_EQ(CodesApresAppel(CreerMotifsAbsenceParDefaut(base, &r), r),
            (TTroisCodes{ModuleMotifAbsence, 7, NumeroAucun}));
  EXPECT_EQ(t->NombreArticles(), 15u);
  EXPECT_NE(ParDefaut(2), 0u);
  EXPECT_EQ(ParDefaut(1), 0u);
  EXPECT_EQ(CodesApresAppel(CreerMotifAbsence(base, "MALADIE", 0, {}, 0, &r), r),
            (TTroisCodes{ModuleMotifAbsence, 37, maladie}));
}

// A default reason keeps its label, even the same one (8, checking only too), and cannot be
// deleted unless forced (38); its colour and statuses change. A user reason is renamed, and a
// label already taken is refused (4).
TEST_F(MotifsAbsence, DefaultReasonsAreProtectedUserReasonsAreNot) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
  const std::uint32_t maladie = ParDefaut(1);
  for (std::uint8_t mode : {0, 1}) {
    EXPECT_EQ(CodesApresAppel(ModifierLibelleMotifAbsence(base, maladie, "Maladie", &r, mode), r),
              (TTroisCodes{ModuleMotifAbsence, 8, maladie}));
    EXPECT_EQ(CodesApresAppel(SupprimerMotifAbsence(base, maladie, false, &r, mode), r),
              (TTroisCodes{ModuleMotifAbsence, 38, maladie}));
  }
  EXPECT_TRUE(ModifierCouleurMotifAbsence(base, maladie, 0xFF, &r)) << Codes(r);
  EXPECT_TRUE(ModifierStatutMotifDeGenreDuMotif(base, maladie, 4, smAdministratif, &r)) << Codes(r);
  EXPECT_TRUE(ModifierStatutDEPMotifAbsence(base, maladie, 3, &r)) << Codes(r);
  TypeMotifAbsence m;
  ASSERT_TRUE(LireMotifAbsence(base, maladie, m));
  EXPECT_EQ(m.CouleurMotif, 0xFFu);
  EXPECT_EQ(m.StatutMotif[4], smAdministratif);
  EXPECT_EQ(m.StatutDEP, 3);

  const std::uint32_t reunion = Motif("Réunion");
  EXPECT_TRUE(ModifierLibelleMotifAbsence(base, reunion, "Conseil", &r)) << Codes(r);
  EXPECT_EQ(LibelleMotifAbsence(base, reunion), "Conseil");
  EXPECT_EQ(CodesApresAppel(ModifierLibelleMotifAbsence(base, reunion, "SYNDICAT", &r), r),
            (TTroisCodes{ModuleMotifAbsence, 4, reunion}));
  EXPECT_EQ(CodesApresAppel(ModifierLibelleMotifAbsence(base, 999, "X", &r), r),
            (TTroisCodes{ModuleMotifAbsence, 3, 999}));
  EXPECT_TRUE(SupprimerMotifAbsence(base, reunion, false, &r)) << Codes(r);
  EXPECT_FALSE(MotifAbsenceExiste(base, reunion));
  EXPECT_TRUE(SupprimerMotifAbsence(base, maladie, true, &r)) << Codes(r);
}

// The status of one genre indexes five bytes: a genre beyond them is refused (4) and writes
// nothing, whatever its value modulo 128.
TEST_F(MotifsAbsence, TheStatusOfAGenreBeyondTheFiveIsRefused) {
  const std::uint32_t motif = Motif("Sortie", smAccompagnateur);
  TResultatParCode* r = nullptr;
  for (std::uint8_t genre : {5, 128, 130, 255})
    EXPECT_EQ(CodesApresAppel(ModifierStatutMotifDeGenreDuMotif(base, motif, genre, smClasse, &r), r),
              (TTroisCodes{ModuleMotifAbsence, 4, motif}))
        << int(genre);
  TypeMotifAbsence m;
  ASSERT_TRUE(LireMotifAbsence(base, motif, m));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.StatutMotif), 5), std::string("\3\0\0\0\0", 5));
  EXPECT_EQ(CodesApresAppel(ModifierStatutMotifDeGenreDuMotif(base, 999, 0, smClasse, &r), r),
            (TTroisCodes{ModuleMotifAbsence, 3, 999}));
}

// The reasons offered for a genre, counted in label order; past their number nothing; the
// status texts and the base's answers to the windows.
TEST_F(MotifsAbsence, TheNthReasonOfAGenreFollowsTheLabels) {
  const std::uint32_t b = Motif("B", smPersonnel);
  Motif("A", smAucun);
  const std::uint32_t c = Motif("c", smAdministratif);
  EXPECT_EQ(NiemeMotifPourGenre(base, 0, 1), b);
  EXPECT_EQ(NiemeMotifPourGenre(base, 0, 2), c);
  EXPECT_EQ(NiemeMotifPourGenre(base, 0, 3), std::nullopt);
  EXPECT_EQ(NiemeMotifPourGenre(base, 2, 1), std::nullopt);
  EXPECT_EQ(TexteStatutMotifPourGenre(base, c, 0), "Administratif");
  EXPECT_EQ(TexteStatutMotif(9), "??");
  EXPECT_EQ(TexteStatutDEP(2), "Système éducatif");
  IMotifsAbsence* motifs = brevanor::MotifsAbsence(*base->Contexte(), base->GetNumero());
  ASSERT_NE(motifs, nullptr);
  EXPECT_EQ(motifs->Libelle(c), "c");
  EXPECT_TRUE(motifs->ConcerneGenre(b, 0));
  EXPECT_FALSE(motifs->ConcerneGenre(b, 2));
  ASSERT_EQ(motifs->MotifsParLibelle().size(), 3u);
  EXPECT_TRUE(motifs->ModifierStatut(b, 2, smClasse));
  EXPECT_EQ(motifs->Statut(b, 2), smClasse);
  EXPECT_FALSE(motifs->ModifierStatut(b, 7, smClasse));
  EXPECT_EQ(DecrireArticle(TableMotifAbsence(base), b, 0b1111000),
            "MotifAbsence : CouleurMotif =   123456; StatutMotif Professeur = Personnel;StatutMotif Classe = "
            "Classe; StatutDEP = Aucun; Libelle = 'B';");
}

// The older layouts held one status byte (the teacher's less one): a pre-13 "maladie" with 1
// reads as default rank 1 with teacher status 2; a 13 record keeps its DEP status; the current
// layout writes back byte for byte.
TEST_F(MotifsAbsence, OlderLayoutsReadTheirOneStatusAndFindTheDefaultRank) {
  const auto lire = [&](std::uint32_t majeure, std::uint8_t dep) {
    const TFormeAncienne* forme =
        FormePourEntete(GenreMotifAbsence, TVersionLogiciel::Nouvelle("ZOK", majeure, 0, 0, 0));
    EXPECT_NE(forme, nullptr);
    std::uint8_t reseau[36] = {};
    reseau[0] = 9;
    reseau[4] = 0x40;
    reseau[8] = 1;
    reseau[9] = 7;
    std::memcpy(reseau + 10, "maladie", 7);
    reseau[35] = dep;
    TypeMotifAbsence m;
    std::string echec;
    EXPECT_TRUE(ConvertirVersMemoireDepuis(GenreMotifAbsence, *forme, base, reseau, &m, &echec)) << echec;
    return m;
  };
  EXPECT_EQ(ClassePourEntete(GenreMotifAbsence, TVersionLogiciel::Nouvelle("ZOK", 12, 0, 0, 0)),
            "TNetMotifAbsenceAvant1300");
  EXPECT_EQ(ClassePourEntete(GenreMotifAbsence, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0)),
            "TNetMotifAbsenceAvant1400");
  EXPECT_EQ(FormePourEntete(GenreMotifAbsence, TVersionLogiciel::Nouvelle("ZOK", 14, 0, 0, 0)), nullptr);
  TypeMotifAbsence ancien = lire(12, 3);
  EXPECT_EQ(ancien.GenreDefaut, 1);
  EXPECT_EQ(ancien.StatutMotif[0], smPersonnel);
  EXPECT_EQ(ancien.StatutMotif[2], 0);
  EXPECT_EQ(ancien.StatutDEP, 0);
  EXPECT_EQ(ancien.CouleurMotif, 0x40u);
  EXPECT_EQ(lire(13, 3).StatutDEP, 3);

  std::uint8_t reseau[44] = {};
  reseau[0] = 4;
  reseau[4] = 0x11;
  reseau[8] = 3;
  reseau[9] = 4;
  reseau[13] = 5;
  std::memcpy(reseau + 14, "Stage", 5);
  reseau[39] = 1;
  reseau[40] = 15;
  TypeMotifAbsence m;
  std::string echec;
  ASSERT_TRUE(ConvertirVersMemoire(GenreMotifAbsence, base, reseau, &m, &echec)) << echec;
  std::uint8_t ecrit[44] = {};
  ASSERT_TRUE(ConvertirVersReseau(GenreMotifAbsence, base, &m, ecrit, &echec)) << echec;
  EXPECT_EQ(std::memcmp(reseau, ecrit, 44), 0);
}

}  // namespace brevanor::test
