// The transfer between the two schools on a school built through the product's orders: the
// GEP records and classes moved or merged, the ranks and the GEP files' date, the question's
// No, a refusal that rolls everything back, and the choice of the school kept; the entry of a
// school for an import.
#include <gtest/gtest.h>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "platform/Dates.h"
#include "ui/parameters/models/EcoleIdentite.h"
#include "ui/parameters/models/SaisieSecondEtablissement.h"
#include "ui/parameters/models/TransfertEtablissements.h"

using namespace brevanor;

namespace {

// A transfer whose last step is refused once its orders ran.
class TTransfertRefuseEssai : public TTransfertEtablissements {
 public:
  using TTransfertEtablissements::TTransfertEtablissements;

 protected:
  bool TransfererEtablissements() override {
    EXPECT_TRUE(TTransfertEtablissements::TransfererEtablissements());
    Refus = "refus de l'essai";
    return false;
  }
};

class TConfirmationConserverEssai : public IConfirmationEtablissementAConserver {
 public:
  int Confirmer(const std::string& titre, const std::string& texte,
                std::vector<std::pair<std::string, bool>>& options) override {
    Titre = titre;
    Texte = texte;
    Options = options;
    if (!options.empty()) options[0].second = PremierCoche;
    return Resultat;
  }
  std::string Titre, Texte;
  std::vector<std::pair<std::string, bool>> Options;
  bool PremierCoche = true;
  int Resultat = 1;
};

class TransfertEssai : public essai::EcoleIdentite {
 protected:
  void SetUp() override {
    essai::EcoleIdentite::SetUp();
    Second = CreerSecond(platform::EncoderDate(2024, 6, 1));
    // The main school's GEP records: a subject whose code the second school has too, one it
    // has not, a teacher the second school knows by individual number with the second
    // school's division naming him principal, and the class.
    MatiereCommune = Matiere(Principal, "0100", "LETT");
    MatierePropre = Matiere(Principal, "0200", "MATHS");
    MatiereDestination = Matiere(Second, "0100", "LETT");
    Professeur = ProfesseurGEP(Principal, "I001");
    ProfesseurDestination = ProfesseurGEP(Second, "I001");
    Division = DivisionGEP(Second, "3A", Professeur);
    ASSERT_FALSE(ecole.Classes.empty());
    TNetGenre* t = TAccesClasses::Table(base);
    ASSERT_TRUE(t->AllerA(ecole.Classes[0]));
    ASSERT_TRUE(ModifierEtablissementClasseCourante(t, Principal));
  }
  std::uint32_t Matiere(std::uint32_t etablissement, const char* matricule, const char* code) {
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, matricule);
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, code);
    m.Etablissement = etablissement;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TMatiereGEP::CreerSurModele(base, m, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    return TypeQo::ArticleCourant(TMatiereGEP::Table(base)->Curseur());
  }
  std::uint32_t ProfesseurGEP(std::uint32_t etablissement, const char* individu) {
    TypeProfesseurGEP p = TProfesseurGEP::InitialiserArticle(base);
    EcrireTexteCourt(&p.NumeroIndividu, 10, individu);
    EcrireTexteCourt(&p.Nom, 30, "Durand");
    p.Etablissement = etablissement;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TProfesseurGEP::CreerSurModele(base, p, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    return TypeQo::ArticleCourant(TProfesseurGEP::Table(base)->Curseur());
  }
  std::uint32_t DivisionGEP(std::uint32_t etablissement, const char* nom, std::uint32_t professeur) {
    TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
    EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, nom);
    d.Etablissement = etablissement;
    d.NumeroProfPrincipal = professeur;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TDivisionGEP::CreerSurModele(base, d, &r)) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    return TypeQo::ArticleCourant(TDivisionGEP::Table(base)->Curseur());
  }

  std::uint32_t Second = 0, MatiereCommune = 0, MatierePropre = 0, MatiereDestination = 0, Professeur = 0,
                ProfesseurDestination = 0, Division = 0;
};

TEST_F(TransfertEssai, MainSchoolIntoTheSecondMergesItsRecords) {
  // GEP groups and divisions: one of each named as in the destination, one not.
  const auto groupe = [this](std::uint32_t etablissement, const char* nom) {
    EXPECT_TRUE(CreerGroupeGEP(base, etablissement, nom));
    return TypeQo::ArticleCourant(TableGroupeGEP(base)->Curseur());
  };
  const std::uint32_t groupeCommun = groupe(Principal, "G1"), groupePropre = groupe(Principal, "G2");
  (void)groupe(Second, "G1");
  const std::uint32_t divisionCommune = DivisionGEP(Principal, "3A", 0), divisionPropre = DivisionGEP(Principal, "4B", 0);
  std::uint32_t destination = 0;
  std::vector<std::uint32_t> sources;
  ASSERT_TRUE(TTransfertEtablissements::SensDepuisPage(base, Principal, destination, sources));
  EXPECT_EQ(destination, Second);
  EXPECT_EQ(sources, std::vector<std::uint32_t>{Principal});
  Reponses = {6};
  TTransfertEtablissements t(contexte);
  ASSERT_TRUE(t.TransfererEtablissement(destination, sources)) << t.Refus;
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], Formater(TraduireOuCle("WinTransfertEtablissementConfirmer"),
                                  {std::string("Lycée Mistral"), std::string("Collège Daudet")}));
  // One school left: the second one, now the main one, with its own GEP files' date.
  EXPECT_EQ(TEtablissement::NombreArticles(base), 1u);
  EXPECT_FALSE(TEtablissement::Existe(base, Principal));
  EXPECT_EQ(TEtablissement::NumeroPrincipal(base), Second);
  EXPECT_EQ(Lu(Second).RangEtablissement, 0);
  EXPECT_EQ(Lu(Second).DateFichiersGEP, platform::EncoderDate(2024, 6, 1));
  // The subject the destination has by its code is gone; the other moved.
  EXPECT_FALSE(TMatiereGEP::Existe(base, MatiereCommune));
  EXPECT_TRUE(TMatiereGEP::Existe(base, MatiereDestination));
  EXPECT_EQ(TMatiereGEP::GetEtablissement(base, MatierePropre), Second);
  // The teacher the destination knows is merged: the division names the destination's.
  EXPECT_FALSE(TProfesseurGEP::Existe(base, Professeur));
  TypeDivisionGEP d;
  ASSERT_TRUE(TDivisionGEP::LireArticle(base, Division, d));
  EXPECT_EQ(d.NumeroProfPrincipal, ProfesseurDestination);
  EXPECT_EQ(TAccesClasses::GetEtablissement(base, ecole.Classes[0]), Second);
  EXPECT_FALSE(ExisteGroupeGEP(base, groupeCommun));
  EXPECT_FALSE(TDivisionGEP::Existe(base, divisionCommune));
  TypeGroupeGEP g;
  ASSERT_TRUE(LireGroupeGEP(base, groupePropre, g));
  EXPECT_EQ(g.Etablissement, Second);
  EXPECT_EQ(TDivisionGEP::GetEtablissement(base, divisionPropre), Second);
}

TEST_F(TransfertEssai, SecondIntoTheMainGivesTheDateOnlyWhenTheMainHasNone) {
  // The main school has its own date; a GEP-built base renumbers the moved subjects.
  TypeEtablissement e = Lu(Principal);
  e.DateFichiersGEP = platform::EncoderDate(2023, 1, 2);
  e.OrigineConstruction = OrigineGEP;
  ASSERT_TRUE(TEtablissement::ModifierSurModele(base, Principal, e));
  base->Infos().VersionFichiersAdministration = 7;
  const std::uint32_t autre = Matiere(Second, "0300", "EPS");
  Reponses = {6};
  TTransfertEtablissements t(contexte);
  ASSERT_TRUE(t.TransfererEtablissement(Principal, {Second})) << t.Refus;
  EXPECT_EQ(TEtablissement::NumeroPrincipal(base), Principal);
  EXPECT_EQ(Lu(Principal).DateFichiersGEP, platform::EncoderDate(2023, 1, 2));
  EXPECT_EQ(TMatiereGEP::GetEtablissement(base, autre), Principal);
  EXPECT_EQ(TMatiereGEP::GetMatricule(base, autre), "1001");
  // The second school's subject with the main school's code merged into it.
  EXPECT_FALSE(TMatiereGEP::Existe(base, MatiereDestination));
}

TEST_F(TransfertEssai, NoOrARefusalLeavesTheBaseAsItWas) {
  const std::string avant = Enregistree();
  Reponses = {7};
  TTransfertEtablissements non(contexte);
  EXPECT_FALSE(non.TransfererEtablissement(Second, {Principal}));
  EXPECT_EQ(Messages.size(), 1u);
  // A refusal in the last step, after its orders ran: everything rolled back, the refusal shown.
  Reponses = {6};
  TTransfertRefuseEssai refuse(contexte);
  EXPECT_FALSE(refuse.TransfererEtablissement(Second, {Principal}));
  ASSERT_EQ(Messages.size(), 3u);
  EXPECT_EQ(Messages[2], "refus de l'essai");
  EXPECT_EQ(TEtablissement::NombreArticles(base), 2u);
  EXPECT_TRUE(TMatiereGEP::Existe(base, MatiereCommune));
  EXPECT_EQ(Enregistree(), avant);
}

TEST_F(TransfertEssai, ChoiceOfTheSchoolKept) {
  TTransfertEtablissements t(contexte);
  TConfirmationConserverEssai boite;
  std::uint32_t destination = 0;
  std::vector<std::uint32_t> sources;
  ASSERT_TRUE(t.ChoisirEtablissementAConserver(boite, destination, sources));
  EXPECT_EQ(boite.Titre, "Fusionner les 2 établissements");
  EXPECT_EQ(boite.Texte, TraduireOuCle("WinTransfertEtablissementConserverMessage") + "\r\n\r\n" +
                             TraduireOuCle("WinTransfertEtablissementConserverMessage2"));
  ASSERT_EQ(boite.Options.size(), 2u);
  EXPECT_TRUE(boite.Options[0].second);
  EXPECT_FALSE(boite.Options[1].second);
  EXPECT_NE(boite.Options[0].first.find("Lycée Mistral - 0130001A"), std::string::npos);
  EXPECT_EQ(destination, Principal);
  EXPECT_EQ(sources, std::vector<std::uint32_t>{Second});
  boite.PremierCoche = false;
  ASSERT_TRUE(t.ChoisirEtablissementAConserver(boite, destination, sources));
  EXPECT_EQ(destination, Second);
  EXPECT_EQ(sources, std::vector<std::uint32_t>{Principal});
  // Closed without validating: nothing chosen, both schools stay.
  boite.Resultat = 2;
  EXPECT_FALSE(t.ChoisirEtablissementAConserver(boite, destination, sources));
  EXPECT_EQ(TEtablissement::NombreArticles(base), 2u);
}

class SaisieSecondEssai : public essai::EcoleIdentite {};

TEST_F(SaisieSecondEssai, CompletingASchoolWritesOnlyOnValidation) {
  TSaisieSecondEtablissement s(contexte);
  s.EtablissementACompleter = Principal;
  s.Afficher();
  EXPECT_EQ(s.CleTitre, "FicSaisieEtablissementLabelTitreModif");
  EXPECT_EQ(s.CleLegende, "FicSaisieEtablissementTitreModif");
  EXPECT_EQ(s.Nom, "Lycée Mistral");
  // The number is empty: validation refused until both are given.
  EXPECT_FALSE(s.ValiderActif);
  s.SaisirNumero("0139999ZZZ");
  EXPECT_EQ(s.Numero, "0139999Z");
  EXPECT_TRUE(s.ValiderActif);
  s.SaisirNom("");
  EXPECT_FALSE(s.ValiderActif);
  EXPECT_FALSE(s.Valider());
  s.SaisirNom("Lycée Frédéric Mistral");
  s.ChoisirGenre(1);
  const std::uint32_t genre = s.Genre;
  EXPECT_NE(genre, Lu(Principal).GenreEtablissement);
  // Nothing written before the validation.
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).Nom), "Lycée Mistral");
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).NumeroRNE), "0130001A");
  ASSERT_TRUE(s.Valider());
  const TypeEtablissement e = Lu(Principal);
  EXPECT_EQ(LireTexteCourt(&e.Nom), "Lycée Frédéric Mistral");
  EXPECT_EQ(LireTexteCourt(&e.NumeroRNE), "0139999Z");
  EXPECT_EQ(e.GenreEtablissement, genre);
}

TEST_F(SaisieSecondEssai, NewSchoolWritesNothingAndANumberTakenRollsBack) {
  const std::string avant = Enregistree();
  {
    TSaisieSecondEtablissement s(contexte);
    s.Afficher();
    EXPECT_EQ(s.CleTitre, "FicSaisieEtablissementLabelTitre");
    EXPECT_EQ(s.Nom, "");
    EXPECT_EQ(s.Genre, NumeroGenreEtablissementVide(base));
    s.SaisirNom("Collège Daudet");
    s.SaisirNumero("0130002B");
    ASSERT_TRUE(s.Valider());
    EXPECT_EQ(TEtablissement::NombreArticles(base), 1u);
  }
  EXPECT_EQ(Enregistree(), avant);
  // Completing with the number of another school: the name written first goes back too.
  (void)CreerSecond();
  const std::string deux = Enregistree();
  TSaisieSecondEtablissement s(contexte);
  s.EtablissementACompleter = Principal;
  s.Afficher();
  s.SaisirNom("Autre nom");
  s.SaisirNumero("0130002B");
  EXPECT_FALSE(s.Valider());
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(LireTexteCourt(&Lu(Principal).Nom), "Lycée Mistral");
  EXPECT_EQ(Enregistree(), deux);
}

}  // namespace
