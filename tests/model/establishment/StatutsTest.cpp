// Teacher statuses and outside establishments: the two default statuses of a new base,
// recognised by the current translation of their keys and protected; labels and names unique
// whatever their case; the deletions that move the teachers to the default definitive status
// or leave them without establishment; the reference state kept per base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ChaineUnicode.h"
#include "core/services/Qo.h"
#include "kernel/Traduction.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/establishment/Statuts.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"

namespace brevanor::test {

namespace {

// The translations of the default statuses' keys replaced for a test, put back at its end.
class TTraductionsStatuts {
 public:
  TTraductionsStatuts() : Dictionnaire(TDictionnaire::Obtenir()) {}
  ~TTraductionsStatuts() {
    for (auto& [chaine, avant] : Avant) chaine->SetChaineUTF8(avant);
    TDictionnaire::Relacher();
  }
  void Definir(const char* cle, const std::string& texte) {
    TChaineUnicode* chaine = Dictionnaire->ChaineParCle(cle);
    ASSERT_NE(chaine, nullptr) << cle;
    Avant.emplace_back(chaine, chaine->GetChaineUTF8());
    chaine->SetChaineUTF8(texte);
  }

 private:
  TDictionnaire* Dictionnaire;
  std::vector<std::pair<TChaineUnicode*, std::string>> Avant;
};


}  // namespace

class Statuts : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    traductions.Definir("WinStatutDefinitif", "Définitif essai");
    traductions.Definir("WinStatutProvisoire", "Provisoire essai");
    for (const auto& [genre, classe] : std::vector<std::pair<const TGenreTable*, const char*>>{
             {&GenreStatut, "TOrdreCreerStatutsParDefaut"},
             {&GenreDiscipline, "TOrdreCreerDisciplinesParDefaut"},
             {&GenreMatiere, "TOrdreCreerMatieresParDefaut"},
             {&GenreTableProfesseur, "TOrdreCreerProfesseursParDefaut"}}) {
      TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(*genre, classe, Table(*genre), 0));
      ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{})) << classe;
    }
  }
  std::uint32_t Statut(const std::string& libelle, std::uint8_t genre = StatutDefinitif) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerStatut(base, libelle, genre, false, &r)) << Codes(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TableStatut(base)->Curseur());
  }
  std::uint32_t Etablissement(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerEtablissementVS(base, nom, &r)) << Codes(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TableEtablissementVS(base)->Curseur());
  }
  // A teacher of that name with the status and establishment given.
  std::uint32_t Professeur(const std::string& nom, std::uint32_t statut, std::uint32_t etablissement = 0) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, nom);
    p.Statut = statut;
    p.EtablissementVS = etablissement;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerProfesseurSurModele(TAccesProfesseurs::Table(base), p, &r, 0)) << Codes(r);
    Liberer(r);
    return TAccesProfesseurs::NumeroCourant(base);
  }
  TypeProfesseur Lu(std::uint32_t n) {
    TypeProfesseur p;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, n, p));
    return p;
  }

  TTraductionsStatuts traductions;
};

// The two defaults of a new base: kinds 0 and 1, marked default, labelled by the current
// translations; made again nothing is added; a new teacher takes the definitive one.
TEST_F(Statuts, ANewBaseHasTheTwoDefaultStatusesAndNoOutsideEstablishment) {
  const std::uint32_t definitif = NumeroStatutDefinitifParDefaut(base);
  const std::uint32_t provisoire = NumeroStatutProvisoireParDefaut(base);
  ASSERT_NE(definitif, 0u);
  ASSERT_NE(provisoire, 0u);
  EXPECT_EQ(LibelleStatut(base, definitif), "Définitif essai");
  EXPECT_EQ(LibelleStatut(base, provisoire), "Provisoire essai");
  EXPECT_TRUE(StatutEstDefinitif(base, definitif));
  EXPECT_FALSE(StatutEstProvisoire(base, definitif));
  EXPECT_TRUE(StatutEstProvisoire(base, provisoire));
  EXPECT_TRUE(StatutEstProvisoire(base, 999));  // a number that names no status
  EXPECT_EQ(TexteGenreStatut(base, provisoire), "Provisoire essai");
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerStatutsParDefaut(base, &r)) << Codes(r);
  EXPECT_EQ(TableStatut(base)->NombreArticles(), 2u);
  EXPECT_EQ(NombreEtablissementsVS(base), 0u);
  EXPECT_EQ(Lu(Professeur("Martin", NumeroStatutDefinitifParDefaut(base))).Statut, definitif);
  TypeProfesseur nouveau;
  TAccesProfesseurs::InitialiserArticle(base, nouveau);
  EXPECT_EQ(nouveau.Statut, definitif);
  EXPECT_EQ(nouveau.EtablissementVS, 0u);
  EXPECT_EQ(DecrireArticle(TableStatut(base), definitif, 0b111000),
            "Statut : Libelle = 'Définitif essai'; Statut = 'Définitif essai'; Defaut = 'Vrai';");
}

// A default status refuses a new label and a new kind (8), checking only too; an ordinary one
// takes both; a label in another case is refused at creation (37 with the status found).
TEST_F(Statuts, DefaultStatusesAreProtectedAndLabelsUniqueWhateverTheirCase) {
  const std::uint32_t definitif = NumeroStatutDefinitifParDefaut(base);
  TResultatParCode* r = nullptr;
  for (std::uint8_t mode : {0, 1}) {
    EXPECT_EQ(CodesApresAppel(ModifierLibelleStatut(base, definitif, "Autre", &r, mode), r),
              (TTroisCodes{ModuleStatut, 8, definitif}));
    EXPECT_EQ(CodesApresAppel(ModifierStatutStatut(base, definitif, StatutProvisoire, &r, mode), r),
              (TTroisCodes{ModuleStatut, 8, definitif}));
  }
  EXPECT_EQ(LibelleStatut(base, definitif), "Définitif essai");
  const std::uint32_t contractuel = Statut("Contractuel");
  EXPECT_EQ(CodesApresAppel(CreerStatut(base, "CONTRACTUEL", StatutProvisoire, false, &r), r),
            (TTroisCodes{ModuleStatut, 37, contractuel}));
  EXPECT_TRUE(ModifierStatutStatut(base, contractuel, StatutProvisoire, &r)) << Codes(r);
  EXPECT_TRUE(ModifierLibelleStatut(base, contractuel, "Vacataire", &r)) << Codes(r);
  EXPECT_TRUE(StatutEstProvisoire(base, contractuel));
  EXPECT_EQ(LibelleStatut(base, contractuel), "Vacataire");
  EXPECT_EQ(CodesApresAppel(ModifierLibelleStatut(base, 999, "X", &r), r), (TTroisCodes{ModuleStatut, 3, 999}));
}

// Once the translation changes, the status keeping the former label is an ordinary one.
TEST_F(Statuts, ProtectionFollowsTheCurrentTranslation) {
  const std::uint32_t provisoire = NumeroStatutProvisoireParDefaut(base);
  EXPECT_EQ(EtatReferenceStatut(base, provisoire, RefStatutParDefaut), RefStatutParDefaut);
  traductions.Definir("WinStatutProvisoire", "Stagiaire");
  EXPECT_EQ(EtatReferenceStatut(base, provisoire, RefStatutParDefaut), 0u);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ModifierLibelleStatut(base, provisoire, "Ancien provisoire", &r)) << Codes(r);
}

// Deleting a school status moves its teachers to the default definitive status; a default
// status needs forcing (38); the default definitive one, forced, is still refused (38) while a
// teacher has it, and goes once unused. Checking only changes nothing.
TEST_F(Statuts, DeletionMovesTheTeachersToTheDefaultDefinitiveStatus) {
  const std::uint32_t definitif = NumeroStatutDefinitifParDefaut(base);
  const std::uint32_t provisoire = NumeroStatutProvisoireParDefaut(base);
  const std::uint32_t stagiaire = Statut("Stagiaire", StatutProvisoire);
  const std::uint32_t a = Professeur("Alain", stagiaire), b = Professeur("Bruno", stagiaire);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerStatut(base, stagiaire, false, &r, 1)) << Codes(r);
  EXPECT_TRUE(StatutExiste(base, stagiaire));
  EXPECT_EQ(Lu(a).Statut, stagiaire);
  EXPECT_TRUE(SupprimerStatut(base, stagiaire, false, &r)) << Codes(r);
  EXPECT_FALSE(StatutExiste(base, stagiaire));
  EXPECT_EQ(Lu(a).Statut, definitif);
  EXPECT_EQ(Lu(b).Statut, definitif);

  EXPECT_EQ(CodesApresAppel(SupprimerStatut(base, provisoire, false, &r), r), (TTroisCodes{ModuleStatut, 38, provisoire}));
  EXPECT_TRUE(SupprimerStatut(base, provisoire, true, &r)) << Codes(r);
  EXPECT_EQ(EtatReferenceStatut(base, definitif, RefStatutParDefaut | RefStatutParProfesseur),
            RefStatutParDefaut | RefStatutParProfesseur);
  EXPECT_EQ(CodesApresAppel(SupprimerStatut(base, definitif, true, &r), r), (TTroisCodes{ModuleStatut, 38, definitif}));
  EXPECT_EQ(Lu(a).Statut, definitif);
  // Unused (every teacher, the empty one included, written straight to another status), it goes.
  const std::uint32_t autre = Statut("Autre");
  for (std::uint32_t n : NumerosSelonIndex(TAccesProfesseurs::Table(base), 0)) {
    TypeProfesseur p = Lu(n);
    p.Statut = autre;
    TResultat* e = TAccesProfesseurs::Table(base)->Modifier(n, &p);
    ASSERT_EQ(e, nullptr);
  }
  EXPECT_EQ(EtatReferenceStatut(base, definitif, RefStatutParProfesseur), 0u);
  EXPECT_TRUE(SupprimerStatut(base, definitif, true, &r)) << Codes(r);
  EXPECT_FALSE(StatutExiste(base, definitif));
  EXPECT_EQ(DernierEtatReferenceStatut(base), 0u);
}

// Outside establishments: names unique whatever their case (37 at creation, 4 naming the
// renamed one at renaming, in either mode), the deletion leaves its teachers with none; 0
// always passes a teacher's check.
TEST_F(Statuts, AnOutsideEstablishmentDeletedUnderTwoTeachersLeavesThemNone) {
  const std::uint32_t lycee = Etablissement("Lycée Hugo");
  const std::uint32_t college = Etablissement("Collège Zola");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerEtablissementVS(base, "LYCÉE HUGO", &r), r),
            (TTroisCodes{ModuleEtablissementVS, 37, lycee}));
  for (std::uint8_t mode : {0, 1})
    EXPECT_EQ(CodesApresAppel(ModifierNomEtablissementVS(base, college, "lycée hugo", &r, mode), r),
              (TTroisCodes{ModuleEtablissementVS, 4, college}));
  EXPECT_EQ(NomEtablissementVS(base, college), "Collège Zola");
  EXPECT_TRUE(ModifierNomEtablissementVS(base, college, "COLLÈGE ZOLA", &r)) << Codes(r);  // its own name
  const std::uint32_t definitif = NumeroStatutDefinitifParDefaut(base);
  const std::uint32_t a = Professeur("Alain", definitif, lycee), b = Professeur("Bruno", definitif, lycee);
  const std::uint32_t c = Professeur("Claire", definitif, college);
  EXPECT_EQ(EtatReferenceEtablissementVS(base, lycee, RefEtablissementVSVide | RefEtablissementVSParProfesseur),
            RefEtablissementVSParProfesseur);
  EXPECT_EQ(NomEtablissementVS(base, Lu(a).EtablissementVS), "Lycée Hugo");
  EXPECT_TRUE(SupprimerEtablissementVS(base, lycee, false, &r, 1)) << Codes(r);
  EXPECT_EQ(Lu(a).EtablissementVS, lycee);
  EXPECT_TRUE(SupprimerEtablissementVS(base, lycee, false, &r)) << Codes(r);
  EXPECT_FALSE(EtablissementVSExiste(base, lycee));
  EXPECT_EQ(Lu(a).EtablissementVS, 0u);
  EXPECT_EQ(Lu(b).EtablissementVS, 0u);
  EXPECT_EQ(Lu(c).EtablissementVS, college);
  EXPECT_TRUE(ExecuterSurArticleGenre(GenreTableProfesseur, base, "TOrdreModifierEtablissementVSProfesseur", c, &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetCardinal(0, 0); }))
      << Codes(r);
  EXPECT_EQ(Lu(c).EtablissementVS, 0u);
}

// A teacher model naming a missing status or establishment is refused under their codes.
TEST_F(Statuts, ATeacherModelNamingAMissingStatusOrEstablishmentIsRefused) {
  struct TCas {
    std::uint32_t Statut, Etablissement, Code, Element;
  };
  const std::uint32_t definitif = NumeroStatutDefinitifParDefaut(base);
  for (const TCas& cas : {TCas{77, 0, 100, 77}, TCas{definitif, 55, 101, 55}}) {
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Refusé");
    p.Statut = cas.Statut;
    p.EtablissementVS = cas.Etablissement;
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(CreerProfesseurSurModele(TAccesProfesseurs::Table(base), p, &r, 0), r),
              (TTroisCodes{ModuleProfesseur, cas.Code, cas.Element}));
  }
}

}  // namespace brevanor::test
