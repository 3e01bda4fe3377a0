// The timetable print options: keys read only when present and bounded, every key written
// reading back equal, the course filter of older bases, the content order taken only whole,
// the name formats, the grids on a page, and the study-hall computation made on demand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/objects/Version.h"
#include "platform/Flux.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor {
namespace {

// Serialises a bag to TLV bytes in memory, so two bags can be compared with one equality that
// covers all they hold, including keys a test does not list by hand.
std::vector<std::uint8_t> emploiImage(const TProprietes& sac) {
  platform::TFluxMemoire f;
  TSauvegardeurTLV::EcrireTLV(&sac, f);
  return f.Octets();
}

// The address given is that of the by-value parameter, so it is valid only during the call; the 1
// is the size in bytes of the set.
void emploiEnsemble(TProprietes& sac, std::string_view cle, std::uint8_t v) { sac.AjouterEnsemble(cle, &v, 1); }

// The title contents, the information and the name formats as created.
void emploiTitresEtInfosParDefaut(const TOptionsImprimableEmploi& o) {
  EXPECT_EQ(o.ContenuTitre, 0x03);
  EXPECT_EQ(o.ComplementTitre, 0x02);
  EXPECT_EQ(o.InfosComplementaires.Infos, 0);
  EXPECT_EQ(o.InfosComplementaires.FormatNomProf, 0x06);
  EXPECT_EQ(o.InfosComplementaires.FormatNomEqPed, 0x06);
}

TEST(OptionsEmploi, UnSacQuiNeTientQueNombreGrilleXLaisseLesAutresValeurs) {
  TOptionsImprimableEmploi defaut;
  TOptionsImprimableEmploi o;
  auto sac = CreerPossede<TProprietes>();
  // The bag holds this one key, so whatever else changes in the options after the read would be a
  // value taken without its key.
  sac->Ajouter("NombreGrilleX", ValeurPropEntier(2));
  o.LireProprietes(*sac);
  EXPECT_EQ(o.NombreGrilleX(), 2);
  EXPECT_EQ(o.NombreGrilleY(), 1);
  // Everything else as created: what both write is the same but for that key.
  auto a = CreerPossede<TProprietes>(), b = CreerPossede<TProprietes>();
  // Puts back the one value that was read, 1 being its default. Both objects should then write
  // identical bytes, which covers the fields the test does not name.
  o.NombreGrilleXOption = 1;
  o.EcrireProprietes(*a);
  defaut.EcrireProprietes(*b);
  EXPECT_EQ(emploiImage(*a), emploiImage(*b));
  EXPECT_EQ(defaut.GrilleAImprimer, 0);
  emploiTitresEtInfosParDefaut(defaut);
}

TEST(OptionsEmploi, ToutCeQuiEstEcritSeRelitEgal) {
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = 1;
  // 8 is the largest count the reader accepts, as the bounds test below refuses 9 and takes 8.
  o.NombreGrilleXOption = 8, o.NombreGrilleYOption = 3;
  o.ContenuTitre = BitImp(impTitreDatesPeriode);
  o.ComplementTitre = 0x0F;
  // The value needs both bytes of the set: 0x0A5F has bits 0 to 4, 6, 9 and 11, so a set cut to
  // one byte would come back as 0x5F.
  o.InfosComplementaires.Infos = 0x0A5F;
  o.InfosComplementaires.FormatNomProf = 0x19, o.InfosComplementaires.FormatNomEqPed = 0x01;
  o.ImprimerEmploisModifies = o.AvecCoursAnnules = true;
  o.SubstitutionFichiers = 0x02;
  o.FiltreCours = BitImp(impAvecClassePourClasse);
  o.CommentaireTitre = "Semestre 1";
  // Not kept: they stay as the reader has them.
  o.ParSemaine = o.SemainesEnTranches = o.PublicationHTML = true;
  auto sac = CreerPossede<TProprietes>();
  o.EcrireProprietes(*sac);
  // The dotted key shows that the information is written in a nested bag, under the same path that
  // the bounds test fills by hand.
  EXPECT_TRUE(sac->Existe("InfosComplementaires.Infos"));
  TOptionsImprimableEmploi relu;
  relu.LireProprietes(*sac);
  EXPECT_EQ(relu.GrilleAImprimer, 1);
  EXPECT_EQ(relu.NombreGrilleX(), 8);
  EXPECT_EQ(relu.NombreGrilleY(), 3);
  EXPECT_EQ(relu.ContenuTitre, o.ContenuTitre);
  EXPECT_EQ(relu.ComplementTitre, 0x0F);
  EXPECT_EQ(relu.InfosComplementaires.Infos, 0x0A5F);
  EXPECT_EQ(relu.InfosComplementaires.FormatNomProf, 0x19);
  EXPECT_EQ(relu.InfosComplementaires.FormatNomEqPed, 0x01);
  EXPECT_TRUE(relu.ImprimerEmploisModifies);
  EXPECT_TRUE(relu.AvecCoursAnnules);
  EXPECT_EQ(relu.SubstitutionFichiers, 0x02);
  EXPECT_EQ(relu.FiltreCours, BitImp(impAvecClassePourClasse));
  EXPECT_EQ(relu.CommentaireTitre, "Semestre 1");
  // All three flags were true in the object that wrote the bag, so finding them false here shows
  // that no key carries them.
  EXPECT_FALSE(relu.ParSemaine || relu.SemainesEnTranches || relu.PublicationHTML);
  // Writing the reread options again catches what the field checks above may miss: a key lost or
  // altered on the way would change the bytes.
  auto reecrit = CreerPossede<TProprietes>();
  relu.EcrireProprietes(*reecrit);
  EXPECT_EQ(emploiImage(*sac), emploiImage(*reecrit));

  // The variants add their keys after their parent's.
  TOptionsImprimableConseils c;
  // The defaults are pinned first because the round trip proves something only if the values
  // written differ from them: 5 against 10 days here.
  EXPECT_EQ(c.NombreJoursParGrille, 10);
  EXPECT_FALSE(c.LegendeDate.empty());
  c.NombreJoursParGrille = 5, c.LegendeDate = "Clôtures", c.OptimiserJoursSurPage = true, c.NombreGrilleYOption = 2;
  auto sacConseils = CreerPossede<TProprietes>();
  c.EcrireProprietes(*sacConseils);
  TOptionsImprimableConseils cRelu;
  cRelu.LireProprietes(*sacConseils);
  EXPECT_EQ(cRelu.NombreJoursParGrille, 5);
  EXPECT_EQ(cRelu.LegendeDate, "Clôtures");
  EXPECT_TRUE(cRelu.OptimiserJoursSurPage);
  // The row count belongs to the parent's keys, so this shows that the variant reads them as well
  // as its own.
  EXPECT_EQ(cRelu.NombreGrilleY(), 2);
  TOptionsImprimableIndisponibilites i;
  i.AvecProfesseursLibres = true;
  auto sacIndispos = CreerPossede<TProprietes>();
  i.EcrireProprietes(*sacIndispos);
  TOptionsImprimableIndisponibilites iRelu;
  iRelu.LireProprietes(*sacIndispos);
  EXPECT_TRUE(iRelu.AvecProfesseursLibres);
}

TEST(OptionsEmploi, LesValeursHorsBornesGardentLeurValeur) {
  // Each case is one key with one value outside its range. The grid counts are tried on both sides
  // of 1 to 8, and the grid choice on both sides of 0 and 1.
  struct TCas {
    const char* Cle;
    std::int32_t Valeur;
  } entiers[] = {{"NombreGrilleX", 0}, {"NombreGrilleX", 9}, {"NombreGrilleY", -1}, {"NombreGrilleY", 9},
                 {"GrilleAImprimer", 2}, {"GrilleAImprimer", -1}, {"NombreJoursParGrille", 0},
                 {"NombreJoursParGrille", 1000}};
  for (const TCas& c : entiers) {
    // This variant is used because it reads the parent's keys and also NombreJoursParGrille.
    // Object and bag are new for each case, so one case cannot hide the result of another.
    TOptionsImprimableConseils o;
    auto sac = CreerPossede<TProprietes>();
    sac->Ajouter(c.Cle, ValeurPropEntier(c.Valeur));
    o.LireProprietes(*sac);
    // All four values are checked whichever key was given: a refused value must neither be clamped
    // to the nearest bound nor reach another field.
    EXPECT_EQ(o.NombreGrilleX(), 1) << c.Cle << " " << c.Valeur;
    EXPECT_EQ(o.NombreGrilleY(), 1) << c.Cle << " " << c.Valeur;
    EXPECT_EQ(o.GrilleAImprimer, 0) << c.Cle << " " << c.Valeur;
    EXPECT_EQ(o.NombreJoursParGrille, 10) << c.Cle << " " << c.Valeur;
  }
  // Sets with a bit nobody knows.
  TOptionsImprimableEmploi o;
  auto sac = CreerPossede<TProprietes>();
  // 0x08 is the first bit above 0x07, the full set accepted at the end of this test.
  emploiEnsemble(*sac, "ContenuTitre", 0x08);
  emploiEnsemble(*sac, "ComplementTitre", 0x10);
  emploiEnsemble(*sac, "SubstitutionFichiers", 0x04);
  // The nested bag is added first, empty; the dotted keys that follow address entries inside it.
  sac->Ajouter("InfosComplementaires", ValeurPropProprietes(CreerPossede<TProprietes>()));
  // Bit 0 is a known bit and bit 12 is not. The expected result is 0, not 0x0001, so a set with an
  // unknown bit is refused whole instead of being masked.
  const std::uint16_t infos = 0x1001;
  sac->AjouterEnsemble("InfosComplementaires.Infos", &infos, 2);
  emploiEnsemble(*sac, "InfosComplementaires.FormatNomProf", 0x20);
  // Same rule on one byte: 0x81 joins the known bit 0 to bit 7, and the format stays at its
  // default 0x06, not 0x01.
  emploiEnsemble(*sac, "InfosComplementaires.FormatNomEqPed", 0x81);
  o.LireProprietes(*sac);
  emploiTitresEtInfosParDefaut(o);
  EXPECT_EQ(o.SubstitutionFichiers, 0);
  // The limits themselves are taken.
  const std::uint8_t titre = 0x07;
  sac->ModifierEnsemble("ContenuTitre", &titre, 1);
  const std::uint16_t toutes = InfosComplementairesConnues;
  sac->ModifierEnsemble("InfosComplementaires.Infos", &toutes, 2);
  sac->Ajouter("NombreGrilleY", ValeurPropEntier(8));
  // The second read uses the same object and a bag that still holds the refused complement and
  // formats, so the valid keys are taken although others beside them are not.
  o.LireProprietes(*sac);
  EXPECT_EQ(o.ContenuTitre, 0x07);
  EXPECT_EQ(o.InfosComplementaires.Infos, InfosComplementairesConnues);
  EXPECT_EQ(o.NombreGrilleY(), 8);
}

TEST(OptionsEmploi, FiltreDesBasesAnciennesEtOrdreDuContenuPrisEntier) {
  // The settings built here differ only by the build number, so any difference between the two
  // readers below comes from the version of the base.
  const auto reglages = [](std::uint32_t build) {
    TReglagesGrilleEcole r;
    r.VersionConnue = true;
    r.VersionBase = TVersionLogiciel::Nouvelle("Brevanor", 13, 0, 1, build);
    return r;
  };
  const std::uint8_t classe = BitImp(impAvecClassePourClasse), parties = BitImp(impAvecPartiePourClasse);
  auto sac = CreerPossede<TProprietes>();
  emploiEnsemble(*sac, "FiltreCours", classe);
  // The change lies between builds 2 and 3 of 13.0.1. Below it, a stored class bit also brings the
  // part bit; from it on, the filter is read exactly as stored.
  TOptionsImprimableEmploi ancien(reglages(2)), recent(reglages(3));
  ancien.LireProprietes(*sac);
  recent.LireProprietes(*sac);
  EXPECT_EQ(ancien.FiltreCours, classe | parties);
  EXPECT_EQ(recent.FiltreCours, classe);

  // An order of eight elements (one missing) is not taken.
  TOptionsImprimableEmploi o;
  auto ordre = CreerPossede<TProprietes>();
  ordre->Ajouter("OrdreContenu", ValeurPropProprietes(CreerPossede<TProprietes>()));
  // With nine elements this writes Elt_0 = 7 down to Elt_7 = 0 and leaves out Elt_8. The order is
  // reversed so that taking even a part of it would differ from the identity expected below.
  for (int i = 0; i < NombreEltsContenuCours - 1; ++i)
    ordre->Ajouter("OrdreContenu.Elt_" + std::to_string(i), ValeurPropEntier(NombreEltsContenuCours - 2 - i));
  o.LireProprietes(*ordre);
  EXPECT_EQ(o.Rendu().OrdreContenu.Ordres(), TOrdresNodeTreeControlZOK::Identite(NombreEltsContenuCours).Ordres());
}

TEST(OptionsEmploi, FormatsDeNomDesProfesseurs) {
  // The OR is done in int, hence the cast back to the one-byte set at each step.
  const auto b = [](std::initializer_list<TypeFormatNomImp> bits) {
    std::uint8_t v = 0;
    for (TypeFormatNomImp x : bits) v = static_cast<std::uint8_t>(v | BitImp(x));
    return v;
  };
  // The initial counts only beside the first name: civility, first name and initial give 6, but
  // civility and initial without the first name give 7, the same as civility and name. Without
  // civility, first name gives 2 and first name with initial gives 3.
  struct TCas {
    std::uint8_t Ensemble;
    std::int32_t Format;
  } cas[] = {
      {b({impNomCivilite, impNomPrenom, impNomInitialePrenom}), 6},
      {b({impNomCivilite, impNomPrenom, impNomNom}), 5},
      {b({impNomCivilite, impNomNom}), 7},
      {b({impNomCivilite, impNomInitialePrenom}), 7},
      {b({impNomPrenom, impNomInitialePrenom}), 3},
      {b({impNomPrenom}), 2},
      {b({impNomNom}), 0},
      {b({impNomAbreviation}), 0},
  };
  // The set is a byte, which a stream would print as a character; the cast makes a failure show
  // its number.
  for (const TCas& c : cas) EXPECT_EQ(FormatNomProfesseurImp(c.Ensemble), c.Format) << int(c.Ensemble);
}

// The least printable that can carry options to a report: drawing succeeds at once and moving on
// does nothing, as only the layout is asked for.
class ImprimableEmploiEssai : public TImprimable {
 public:
  explicit ImprimableEmploiEssai(TRapport& r) : TImprimable(r) {}
  bool DessinerBloc(TBlocImpression&, bool) override { return true; }
  void Suivant() override {}
};

TEST(OptionsEmploi, DeuxGrillesParPageEnUneColonneDeDeuxEnPaysage) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapportGrilleEmploi>(contexte);
  auto* imprimable = Creer<ImprimableEmploiEssai>(*rapport);
  auto options = CreerPossede<TOptionsImprimableEmploi>();
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("NombreGrilleX", ValeurPropEntier(1));
  sac->Ajouter("NombreGrilleY", ValeurPropEntier(2));
  options->LireProprietes(*sac);
  // Ownership of the options passes to the printable here, so they are filled from the bag before
  // this call and the local pointer is not used after it.
  imprimable->SetOptions(std::move(options));
  // Two grids give one column of two rows for both values of the flag, as the 1 and 2 read from
  // the bag say.
  EXPECT_EQ(rapport->CalculerDisposition(2, true), (TTailleImp{1, 2}));
  EXPECT_EQ(rapport->CalculerDisposition(2, false), (TTailleImp{1, 2}));
}

// ---- Study halls

class CalculPermanencesEssai : public ICalculPermanences {
 public:
  // Keeps a reference to the caller's journal, not a copy, so the journal must outlive the
  // computation.
  explicit CalculPermanencesEssai(std::vector<std::string>& journal, std::string nom)
      : journal_(journal), nom_(std::move(nom)) {}
  // Logging the release makes the moment of destruction visible, which lets the test check when a
  // replaced computation is freed.
  ~CalculPermanencesEssai() override { journal_.push_back("libere " + nom_); }
  void Calculer(const TParametresPermanences& p) override {
    journal_.push_back("calcule " + nom_ + " " + std::to_string(p.TypesCours) + " " + std::to_string(p.PlagesExclues));
  }
  // Echoes the place as the figure, so a caller that asks for place 5 and gets 5 has reached this
  // object.
  bool Creneau(std::uint32_t place, TCreneauPermanence& c) const override {
    c.Chiffre = static_cast<std::int32_t>(place);
    return true;
  }

 private:
  std::vector<std::string>& journal_;
  std::string nom_;
};

// Logs each creation before building the computation, and lends it its own journal; creations,
// calculations and releases thus end up in one sequence.
class FabriquePermanencesEssai : public IFabriquePermanences {
 public:
  std::vector<std::string> Journal;
  std::unique_ptr<ICalculPermanences> CreerToutesSemaines() override {
    Journal.push_back("annee");
    return std::make_unique<CalculPermanencesEssai>(Journal, "annee");
  }
  // Logs the number of elements, not their values: week 12 with {7, 9} gives "semaine 12 2".
  std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t semaine, const std::vector<std::uint32_t>& s) override {
    Journal.push_back("semaine " + std::to_string(semaine) + " " + std::to_string(s.size()));
    return std::make_unique<CalculPermanencesEssai>(Journal, "semaine");
  }
};

TEST(OptionsEmploi, LeCalculDesPermanencesRemplaceLePrecedent) {
  // Without a factory there is nothing to build a computation with: the request returns false and
  // the pointer stays null.
  TOptionsImprimablePermanence sans;
  EXPECT_FALSE(sans.CalculerPermanences({}));
  EXPECT_EQ(sans.Permanences(), nullptr);

  // Declared outside the block below, so the journal still exists when the options release their
  // last computation, and can be read afterwards.
  FabriquePermanencesEssai fabrique;
  {
    TOptionsImprimablePermanence o({}, &fabrique);
    TParametresPermanences p;
    p.TypesCours = 3, p.PlagesExclues = 4;
    ASSERT_TRUE(o.CalculerPermanences(p));
    ASSERT_NE(o.Permanences(), nullptr);
    // Asks for a second computation while the first is still held; the options keep one at a time.
    ASSERT_TRUE(o.CalculerPermanencesSemaine(12, p, {7, 9}));
    TCreneauPermanence c;
    EXPECT_TRUE(o.Permanences()->Creneau(5, c));
    EXPECT_EQ(c.Chiffre, 5);
  }
  // The order matters: "libere annee" comes before "semaine 12 2", so the old computation is freed
  // before the new one is created. The last entry comes from the options' own destruction at the
  // end of the block.
  EXPECT_EQ(fabrique.Journal, (std::vector<std::string>{"annee", "calcule annee 3 4", "libere annee", "semaine 12 2",
                                                        "calcule semaine 3 4", "libere semaine"}));
}

}  // namespace
}  // namespace brevanor
