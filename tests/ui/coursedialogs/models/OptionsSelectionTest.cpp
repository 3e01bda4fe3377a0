// The selection dialog's option panels and rules without their window: the admitted sets and
// the boxes that change them, the layout of the panels, the MEF availability, and the rules
// over a table of rows with relations given by the test.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ui/coursedialogs/models/OptionsSelection.h"

namespace brevanor {

namespace {

std::uint64_t ensemble(std::initializer_list<unsigned> numeros) {
  std::uint64_t e = 0;
  for (const unsigned n : numeros) e |= 1ULL << n;
  return e;
}

TEST(OptionsSelection, EnsemblesCompletsSelonLesParametres) {
  TParametresBaseSelection rien;
  TParametresBaseSelection tout{true, true, true};
  // Rooms: without sites or half-board their set is the applicable one.
  EXPECT_EQ(ContraintesCompletes(SelectionSalles, rien), ensemble({0, 2, 31, 44, 52}));
  EXPECT_EQ(ContraintesCompletes(SelectionSalles, tout), ensemble({0, 2, 31, 44, 52}));
  // Classes lose the weights, half-board and sites with the settings off; teachers keep 4 to 13.
  const std::uint64_t classes = ContraintesCompletes(SelectionClasses, rien);
  for (const unsigned n : {33u, 36u, 37u, 39u, 40u, 41u}) EXPECT_FALSE(ContientContrainte(classes, n)) << n;
  for (const unsigned n : {4u, 11u, 14u, 29u, 44u, 54u}) EXPECT_TRUE(ContientContrainte(classes, n)) << n;
  EXPECT_FALSE(ContientContrainte(classes, 12));
  EXPECT_TRUE(ContientContrainte(ContraintesCompletes(SelectionClasses, tout), 35));
  EXPECT_TRUE(ContientContrainte(ContraintesCompletes(SelectionProfesseurs, rien), 13));
  // Weights never apply to teachers, whatever the settings; kind 1 has no constraints.
  EXPECT_FALSE(ContientContrainte(ContraintesCompletes(SelectionProfesseurs, tout), 33));
  EXPECT_EQ(ContraintesCompletes(SelectionMatieres, tout), 0u);
}

TEST(OptionsSelection, CasesDetailleesParGenre) {
  const TParametresBaseSelection rien;
  // Rooms without sites: only the three boxes of the left column; "Sites distants" hidden, and
  // its numbers leave the admitted set.
  const TDispositionContraintes salles =
      DisposerContraintes(SelectionSalles, ContraintesCompletes(SelectionSalles, rien));
  EXPECT_EQ(salles.NombreVisibles, 3);
  EXPECT_EQ(salles.Hauteur, 62);
  EXPECT_FALSE(salles.Visible[CaseSite]);
  EXPECT_EQ(salles.Retires & ensemble({37, 38, 39}), ensemble({37, 38, 39}));
  EXPECT_EQ(salles.Haut[CaseIndispoSouple], 42);
  // Teachers with everything: maximum hours, free slots, half-days, half-board, sites,
  // shortened days on the right (no subject, no weights): 9 boxes.
  const TDispositionContraintes profs =
      DisposerContraintes(SelectionProfesseurs, ContraintesCompletes(SelectionProfesseurs, {true, true, true}));
  EXPECT_EQ(profs.NombreVisibles, 9);
  EXPECT_EQ(profs.Hauteur, 118);
  EXPECT_FALSE(profs.Visible[CaseMatiere]);
  EXPECT_EQ(profs.Haut[CaseMH], 2);
  EXPECT_EQ(profs.Haut[CaseDJ], 42);
  EXPECT_EQ(profs.Haut[CaseDP], 62);  // subject and weights hidden: half-board follows half-days
  // Heights by count: 7 gives 80, 8 gives 98.
  const TDispositionContraintes groupes =
      DisposerContraintes(SelectionGroupes, ContraintesCompletes(SelectionGroupes, {false, true, true}));
  EXPECT_EQ(groupes.NombreVisibles, 6);  // subject, half-board, sites
  EXPECT_EQ(groupes.Hauteur, 62);
  EXPECT_EQ(DisposerContraintes(SelectionClasses, ContraintesCompletes(SelectionClasses, {false, true, false})).Hauteur,
            80);  // maximum hours, subject, half-board, shortened days
  EXPECT_EQ(DisposerContraintes(SelectionClasses, ContraintesCompletes(SelectionClasses, {true, true, false})).Hauteur,
            98);
  EXPECT_EQ(EtiquetteIndispoSouple(SelectionProfesseurs), 30);
  EXPECT_EQ(EtiquetteIndispoSouple(SelectionSalles), 31);
  EXPECT_EQ(EtiquetteIndispoSouple(SelectionClassesDuGroupe), 29);
  EXPECT_EQ(NumerosDeEtiquette(30), ensemble({29, 30, 31, 32}));
  EXPECT_EQ(NumerosDeEtiquette(14) & ensemble({20}), 0u);
}

// The panel holds every shown box at its natural width beside its marker: one column for the
// rooms' three boxes, two equal halves once the right column shows one.
TEST(OptionsSelection, LargeurDesCasesDetaillees) {
  std::array<int, NombreCasesContraintes> naturelles{};
  naturelles.fill(60);
  naturelles[CaseIndispoSouple] = 150;
  naturelles[CaseSite] = 200;  // hidden for the rooms without sites
  const TDispositionContraintes salles = DisposerContraintes(SelectionSalles, ContraintesCompletes(SelectionSalles, {}));
  EXPECT_EQ(LargeurContraintesDetaillees(salles, naturelles), 150 + MargeCaseContrainte);
  const TDispositionContraintes profs =
      DisposerContraintes(SelectionProfesseurs, ContraintesCompletes(SelectionProfesseurs, {true, true, true}));
  EXPECT_EQ(LargeurContraintesDetaillees(profs, naturelles), 2 * (200 + MargeCaseContrainte));
  naturelles[CaseSite] = 60;
  EXPECT_EQ(LargeurContraintesDetaillees(profs, naturelles), 2 * (150 + MargeCaseContrainte));
  // The window widens past its 280 pixels only when the boxes need it.
  TEntreeTailleSelection e;
  e.ContraintesDetaillees = true;
  e.LargeurContraintes = 200;
  EXPECT_EQ(CalculerTailleSelection(e).Largeur, 280);
  e.LargeurContraintes = 350;
  EXPECT_EQ(CalculerTailleSelection(e).Largeur, 350);
}

TEST(OptionsSelection, BoitesEtChoixDesContraintes) {
  TEtatSelection etat;
  ReinitialiserOptionsSelection(etat);
  ReinitialiserContraintesAdmises(etat);
  TDrapeauxContraintes d;
  const TParametresBaseSelection rien;
  // Kind 6: "with constraints", every box then unticked: {0, 2, 52}, and the next execution
  // opens on "without constraints".
  ChoisirAvecContraintes(etat, SelectionSalles, ContraintesCompletes(SelectionSalles, rien), d);
  EXPECT_TRUE(d.Panneau);
  EXPECT_FALSE(InitialiserContraintes(SelectionSalles, etat.ContraintesAdmisesDe(SelectionSalles)).SansContraintes);
  ChoisirContrainte(etat, SelectionSalles, 44, false);
  ChoisirContrainte(etat, SelectionSalles, EtiquetteIndispoSouple(SelectionSalles), false);
  EXPECT_EQ(etat.ContraintesAdmisesDe(SelectionSalles), ContraintesSeulementLibres);
  const TCochesContraintes coches = InitialiserContraintes(SelectionSalles, etat.ContraintesAdmisesDe(SelectionSalles));
  EXPECT_TRUE(coches.SansContraintes);
  EXPECT_TRUE(coches.Coche[CaseVoeux]);
  EXPECT_FALSE(coches.Coche[CaseIndispo]);
  // Unavailability ticked for rooms admits 44 only (42 and 43 do not apply).
  ChoisirContrainte(etat, SelectionSalles, 44, true);
  EXPECT_EQ(etat.ContraintesAdmisesDe(SelectionSalles), ContraintesSeulementLibres | ensemble({44}));
  EXPECT_TRUE(InitialiserContraintes(SelectionSalles, etat.ContraintesAdmisesDe(SelectionSalles)).Coche[CaseIndispo]);
  // A set without one of 0, 2, 52 opens on "without constraints" too.
  EXPECT_TRUE(InitialiserContraintes(SelectionProfesseurs, ensemble({0, 2, 4})).SansContraintes);
  const TCochesContraintes c = InitialiserContraintes(SelectionProfesseurs, ensemble({0, 2, 52, 7, 30, 38}));
  EXPECT_FALSE(c.SansContraintes);
  EXPECT_TRUE(c.Coche[CaseMH] && c.Coche[CaseIndispoSouple] && c.Coche[CaseSite]);
  EXPECT_FALSE(c.Coche[CasePG] || c.Coche[CaseDJ] || c.Coche[CaseDP] || c.Coche[CaseJEG]);
  // "Without constraints" for another kind leaves kind 6 alone.
  ChoisirSansContraintes(etat, SelectionProfesseurs, d);
  EXPECT_FALSE(d.Panneau);
  EXPECT_EQ(etat.ContraintesAdmisesDe(SelectionSalles), ContraintesSeulementLibres | ensemble({44}));
  // Kinds without constraints change nothing.
  const auto avant = etat.ContraintesAdmises;
  ChoisirContrainte(etat, SelectionMatieres, 44, true);
  ChoisirSansContraintes(etat, SelectionLibre, d);
  EXPECT_EQ(etat.ContraintesAdmises, avant);
}

TEST(OptionsSelection, IndicationDuBoutonLegende) {
  TOptionsSelection o{};
  EXPECT_TRUE(IndicationBoutonLegende(o, {false, true}).Cle.empty());
  EXPECT_EQ(IndicationBoutonLegende(o, {true, true}).Cle, "FicSelecMasquerChoixContraintes");
  EXPECT_TRUE(IndicationBoutonLegende(o, {true, true}).Enfonce);
  EXPECT_EQ(IndicationBoutonLegende(o, {true, false}).Cle, "FicSelecAfficherChoixContraintes");
  o[OptionRemplacement] = 1;
  EXPECT_EQ(IndicationBoutonLegende(o, {false, false}).Cle, "FicSelecAfficherLegendeRemplacant");
  EXPECT_EQ(IndicationBoutonLegende(o, {false, true}).Cle, "FicSelecMasquerLegendeRemplacant");
}

TEST(OptionsSelection, DisponibiliteMEF) {
  TEtatSelection etat;
  ReinitialiserOptionsSelection(etat);
  TEntreeMEFSelection e;
  e.Parametres.ControleMEF = true;
  e.Parametres.MEFPropres = true;
  e.AvecCours = true;
  e.FicheAvecMatiere = true;
  e.FicheAvecClasseOuPartie = true;
  CalculerDisponibiliteMEF(etat, e);
  EXPECT_EQ(etat.Options[SelectionClasses][OptionPanneauMEF], 1);
  EXPECT_EQ(etat.Options[SelectionParties][OptionConformesMEFActive], 1);
  // Some class of the record without MEF: the subjects' panel shows, its box disabled.
  EXPECT_EQ(etat.Options[SelectionMatieres][OptionPanneauMEF], 1);
  EXPECT_EQ(etat.Options[SelectionMatieres][OptionConformesMEFActive], 0);
  // The extraction, or an administration source without MEF, clears everything.
  for (auto change : {+[](TEntreeMEFSelection& m) { m.ContexteCreation = 3; },
                      +[](TEntreeMEFSelection& m) { m.Parametres.MEFAdministration = true; }}) {
    TEntreeMEFSelection f = e;
    change(f);
    CalculerDisponibiliteMEF(etat, f);
    for (const std::uint8_t g : {SelectionMatieres, SelectionClasses, SelectionParties})
      EXPECT_EQ(etat.Options[g][OptionPanneauMEF] + etat.Options[g][OptionConformesMEFActive], 0) << int(g);
  }
}

TEST(OptionsSelection, DispositionDesPanneaux) {
  TEtatSelection etat;
  ReinitialiserOptionsSelection(etat);
  ReinitialiserContraintesAdmises(etat);
  etat.ContraintesAdmisesDe(SelectionSalles) =
      ContraintesCompletes(SelectionSalles, {true, true, true}) | ensemble({37});
  TEntreeDispositionOptions e;
  e.Genre = SelectionSalles;
  e.Options = etat.Options[SelectionSalles];
  e.Diagnostic = true;
  e.Zone = {8, 30, 308, 530};
  const TDispositionOptions d = DisposerOptions(etat, e);
  EXPECT_EQ(d.CaseExtrait.Top, 30);
  EXPECT_EQ(d.CaseExtrait.Hauteur(), 20);
  EXPECT_EQ(d.Contraintes.Top, 50);
  EXPECT_EQ(d.RBSans.Largeur(), 270);
  EXPECT_EQ(d.RBAvec.Top, 67);
  EXPECT_EQ(d.BtnLegende.Right, 306);
  EXPECT_EQ(d.BtnLegende.Bottom, 84);
  EXPECT_EQ(d.Detaillees.Top, 86);
  EXPECT_EQ(d.Detaillees.Hauteur(), 62);
  EXPECT_EQ(d.Liste.Top, 86 + 62 + 2);
  EXPECT_EQ(d.Liste.Bottom, 530 - 26);
  EXPECT_TRUE(d.MEF.Vide());
  // The site number the base does not manage left the admitted set.
  EXPECT_EQ(etat.ContraintesAdmisesDe(SelectionSalles), ensemble({0, 2, 31, 44, 52}));
  // The legend hidden: no detailed panel; period buttons for two courses in context 0.
  e.Drapeaux.Legende = false;
  e.AvecCours = true;
  e.NombreCoursEdites = 2;
  const TDispositionOptions p = DisposerOptions(etat, e);
  EXPECT_TRUE(p.Detaillees.Vide());
  EXPECT_EQ(p.MEF.Hauteur(), 36);
  EXPECT_EQ(p.BtnTotalementLibre.Top, 86);
  EXPECT_EQ(p.BtnPartiellementLibre.Top, 103);
  EXPECT_TRUE(p.CaseMEF.Vide());
  // Kind 4 with the MEF panel, some class without MEF: the box disabled, the red legend keys.
  e.Genre = SelectionClasses;
  e.Options = etat.Options[SelectionClasses];
  e.Options[OptionPanneauMEF] = 1;
  e.Diagnostic = false;
  e.NombreCoursEdites = 1;
  const TDispositionOptions m = DisposerOptions(etat, e);
  EXPECT_EQ(m.MEF.Hauteur(), 56);
  EXPECT_FALSE(m.BarreMEF.Vide());
  EXPECT_FALSE(m.CaseMEFActive);
  EXPECT_EQ(m.LegendeConforme, "FicSelecClassesConformesMatiereDuCours");
  e.Genre = SelectionParties;
  EXPECT_TRUE(DisposerOptions(etat, e).LegendeRouge);
  // Kind 11: a correspondence panel above and one below the list; kind 16: the export label.
  e.Genre = SelectionCorrespondance;
  e.Options = etat.Options[SelectionCorrespondance];
  const TDispositionOptions c = DisposerOptions(etat, e);
  EXPECT_EQ(c.Correspondance1.Top, 30);
  EXPECT_EQ(c.Correspondance2.Bottom, 504);
  EXPECT_EQ(c.Liste.Bottom, 504 - 38);
  EXPECT_EQ(c.Liste.Top, 30 + 72);
  e.Genre = SelectionExportCarnet;
  e.Options = etat.Options[SelectionExportCarnet];
  EXPECT_EQ(DisposerOptions(etat, e).Export.Top, 484);
  // Kind 14: the STSWEB panel only for a base built from STSWEB in administration mode 1;
  // kind 15: the co-teaching panel when its fill set flag 6; the assignment panel by flag 10.
  e.Genre = SelectionPonderations;
  e.Options = etat.Options[SelectionPonderations];
  EXPECT_TRUE(DisposerOptions(etat, e).STSWEB.Vide());
  e.Parametres.ModeAdministration = 1;
  e.Parametres.DepuisSTSWEB = true;
  const TDispositionOptions w = DisposerOptions(etat, e);
  EXPECT_EQ(w.STSWEB.Top, 30);
  EXPECT_EQ(w.Liste.Top, 90);
  e.Genre = SelectionModalites;
  e.Options = etat.Options[SelectionModalites];
  EXPECT_TRUE(DisposerOptions(etat, e).Modalite.Vide());
  e.Options[OptionPanneauCoenseignement] = 1;
  e.Options[OptionPanneauAffectation] = 1;
  const TDispositionOptions m2 = DisposerOptions(etat, e);
  EXPECT_EQ(m2.Modalite.Hauteur(), 60);
  EXPECT_EQ(m2.Affectation.Top, 90);
  EXPECT_EQ(m2.RBSelection.Top, 90 + 34);
  EXPECT_FALSE(m2.RBSelectionActive);
}

TEST(OptionsSelection, CorrespondancePolesEtMEF) {
  // Matching: both names offered, ZOK kept, BoutonValider waits for a class.
  TEtatCorrespondance c = ChoisirCorrespondance(TChoixCorrespondance::Correspondance, 0);
  EXPECT_TRUE(c.NomsActifs && c.NomZOK && !c.NomGEP && c.ListeActive);
  EXPECT_FALSE(c.Valider);
  EXPECT_TRUE(ChoisirCorrespondance(TChoixCorrespondance::Correspondance, 1).Valider);
  // Creating keeps the administration's name; ignoring chooses no name; both empty the list.
  c = ChoisirCorrespondance(TChoixCorrespondance::Creer, 1);
  EXPECT_TRUE(!c.NomsActifs && c.NomGEP && !c.NomZOK && c.Valider && c.ViderSelection && !c.ListeActive);
  c = ChoisirCorrespondance(TChoixCorrespondance::Ignorer, 0);
  EXPECT_TRUE(!c.NomsActifs && !c.NomGEP && !c.NomZOK && c.Valider && c.ViderSelection && !c.ListeActive);
  EXPECT_FALSE(ValiderCorrespondance(TChoixCorrespondance::Correspondance, 0));
  EXPECT_TRUE(ValiderCorrespondance(TChoixCorrespondance::Ignorer, 0));

  // Poles: several marks toggle, row 1 empties; one mark replaces.
  std::vector<std::uint32_t> marques;
  MarquerProfesseurPole(marques, true, 3, 7);
  MarquerProfesseurPole(marques, true, 2, 4);
  EXPECT_EQ(marques, (std::vector<std::uint32_t>{4, 7}));
  MarquerProfesseurPole(marques, true, 3, 7);
  EXPECT_EQ(marques, std::vector<std::uint32_t>{4});
  MarquerProfesseurPole(marques, true, 1, 0);
  EXPECT_TRUE(marques.empty());
  marques = {2, 9};
  MarquerProfesseurPole(marques, false, 5, 6);
  EXPECT_EQ(marques, std::vector<std::uint32_t>{6});

  // MEF states: row 1 sets all to 1; another row cycles 0, 1, 2 (when admitted), 0.
  std::vector<TEtatMEFListe> mef{{0, true}, {1, false}};
  CyclerEtatsMEF(mef, 2);
  EXPECT_EQ(mef[0].Etat, 1);
  CyclerEtatsMEF(mef, 2);
  EXPECT_EQ(mef[0].Etat, 2);
  CyclerEtatsMEF(mef, 2);
  EXPECT_EQ(mef[0].Etat, 0);
  CyclerEtatsMEF(mef, 3);
  EXPECT_EQ(mef[1].Etat, 0);  // 2 not admitted
  CyclerEtatsMEF(mef, 9);     // past the MEF: nothing
  CyclerEtatsMEF(mef, 1);
  EXPECT_EQ(mef[0].Etat + mef[1].Etat, 2);
}

// ---- The rules over a table given by the test.

class TRelationsEssai : public IRelationsSelection {
 public:
  std::set<std::pair<std::uint32_t, std::uint32_t>> Liees;  // (genre * 1000 + number) pairs, both ways
  std::set<std::pair<std::uint32_t, std::uint32_t>> Composantes;
  std::map<std::uint32_t, std::uint32_t> GroupeDeSalle;
  std::map<std::uint32_t, std::uint32_t> Simultane;
  bool PartagentEmploiDuTemps(std::uint8_t ga, std::uint32_t a, std::uint8_t gb, std::uint32_t b) override {
    const std::uint32_t x = ga * 1000 + a, y = gb * 1000 + b;
    return x == y || Liees.count({x, y}) != 0 || Liees.count({y, x}) != 0;
  }
  bool PartagentComposante(std::uint32_t a, std::uint32_t b) override {
    return Composantes.count({a, b}) != 0 || Composantes.count({b, a}) != 0;
  }
  std::uint32_t GroupeRacineSalle(std::uint32_t s) override { return GroupeDeSalle.count(s) ? GroupeDeSalle[s] : 0; }
  std::uint32_t SimultaneSalle(std::uint32_t s) override { return Simultane.count(s) ? Simultane[s] : 1; }
};

TypeLigneSelection ligne(std::uint8_t genre, std::uint32_t numero, std::int32_t cle, std::uint8_t disponible = 1) {
  TypeLigneSelection l;
  l.Genre = genre;
  l.Numero = numero;
  l.Cle1 = cle;
  l.Liste = 1;
  l.Disponible = l.Selectionnable = disponible;
  l.CalendrierCompatible = 1;
  l.RangCalendrier = 1;
  return l;
}

const TypeLigneSelection* a(TListeSelection& liste, std::uint32_t r) {
  return liste.AllerALigne(r) ? liste.Courante() : nullptr;
}

TEST(ReglesSelection, ClasseEtSaPartieDansLeGenre7) {
  TListeSelection liste;
  liste.Creer();
  liste.Inserer(ligne(2, 10, 1));  // class 10
  liste.Inserer(ligne(3, 20, 2));  // its part 20
  liste.Inserer(ligne(2, 11, 3));  // class 11
  TRelationsEssai relations;
  relations.Liees.insert({2010, 3020});
  TEntreeReglesSelection e;
  e.Genre = SelectionClassesDuGroupe;
  e.ChoixMultiple = true;
  // The class chosen: its part becomes unselectable, the other class stays.
  TResultatReglesSelection r = AppliquerReglesSelection(liste, &relations, e, {1});
  EXPECT_EQ(r.Selection, std::vector<std::uint32_t>{1});
  EXPECT_TRUE(r.Valider);
  EXPECT_EQ(a(liste, 2)->Selectionnable, 0);
  EXPECT_EQ(a(liste, 3)->Selectionnable, 1);
  EXPECT_EQ(a(liste, 1)->Selectionnable, 1);
  // The part added with Ctrl: the selection falls back to the class; the part stays out.
  r = AppliquerReglesSelection(liste, &relations, e, {1, 2});
  EXPECT_EQ(r.Selection, std::vector<std::uint32_t>{1});
  EXPECT_TRUE(r.Valider);
  EXPECT_EQ(a(liste, 2)->Selectionnable, 0);
  // Both classes together stand.
  r = AppliquerReglesSelection(liste, &relations, e, {1, 3});
  EXPECT_EQ(r.Selection, (std::vector<std::uint32_t>{1, 3}));
  EXPECT_TRUE(r.Valider);
  // The part alone: the class becomes unselectable.
  r = AppliquerReglesSelection(liste, &relations, e, {2});
  EXPECT_EQ(a(liste, 1)->Selectionnable, 0);
  EXPECT_EQ(a(liste, 2)->Selectionnable, 1);
  // Nothing selected: BoutonValider off.
  EXPECT_FALSE(AppliquerReglesSelection(liste, &relations, e, {}).Valider);
}

TEST(ReglesSelection, GroupesEtSallesDUnGroupePlein) {
  TRelationsEssai relations;
  TEntreeReglesSelection e;
  e.ChoixMultiple = true;
  {
    TListeSelection liste;
    liste.Creer();
    for (std::uint32_t g = 1; g <= 3; ++g) liste.Inserer(ligne(1, g, static_cast<std::int32_t>(g)));
    relations.Composantes.insert({1, 2});
    e.Genre = SelectionGroupes;
    AppliquerReglesSelection(liste, &relations, e, {1});
    EXPECT_EQ(a(liste, 2)->Selectionnable, 0);
    EXPECT_EQ(a(liste, 3)->Selectionnable, 1);
    // The request before a Ctrl click answers the row's Selectionnable.
    EXPECT_FALSE(AccepterAjoutSelection(liste, &relations, e, {1}, 2));
    EXPECT_TRUE(AccepterAjoutSelection(liste, &relations, e, {1}, 3));
    // In the extraction every group may be added.
    e.Extraction = true;
    EXPECT_TRUE(AccepterAjoutSelection(liste, &relations, e, {1}, 2));
    e.Extraction = false;
  }
  // A room group 100 of rooms 101 and 102 with 3 places left; weights 2 each.
  TListeSelection liste;
  liste.Creer();
  TypeLigneSelection groupe = ligne(4, 100, 1), s1 = ligne(4, 101, 2), s2 = ligne(4, 102, 3), seule = ligne(4, 5, 4);
  groupe.PlacesLibres = 3;
  s1.Poids = s2.Poids = 2;
  s1.PlacesLibres = s2.PlacesLibres = 9;
  seule.Poids = 2;
  for (const auto& l : {groupe, s1, s2, seule}) liste.Inserer(l);
  relations.GroupeDeSalle = {{101, 100}, {102, 100}};
  e.Genre = SelectionSalles;
  AppliquerReglesSelection(liste, &relations, e, {2});
  EXPECT_EQ(a(liste, 3)->Selectionnable, 0);  // 2 + 2 > 3 places of the group
  EXPECT_EQ(a(liste, 4)->Selectionnable, 1);  // outside the group
  EXPECT_EQ(a(liste, 1)->Selectionnable, 1);  // the group itself weighs 0
  // With 4 places both rooms fit.
  groupe.PlacesLibres = 4;
  ASSERT_TRUE(liste.AllerALigne(1));
  liste.ModifierCourante(groupe);
  EXPECT_TRUE(AccepterAjoutSelection(liste, &relations, e, {2}, 3));
}

TEST(ReglesSelection, CalendriersEtLignesIndisponibles) {
  TListeSelection liste;
  liste.Creer();
  liste.AvecVide = true;
  TypeLigneSelection vide = ligne(2, 1, 0), c1 = ligne(2, 2, 1), c2 = ligne(2, 3, 2), c3 = ligne(2, 4, 3);
  vide.CalendrierCompatible = 0;
  c3.RangCalendrier = 2;
  c2.Disponible = c2.Selectionnable = 0;
  for (const auto& l : {vide, c1, c2, c3}) liste.Inserer(l);
  TEntreeReglesSelection e;
  e.Genre = SelectionClasses;
  e.AvecVide = true;
  // The calendar rule: rows of another calendar than the first selected leave; the empty
  // element stays whatever its calendar.
  std::vector<std::uint32_t> s{1, 2, 4};
  RegleCalendrier(liste, e, s);
  EXPECT_EQ(s, (std::vector<std::uint32_t>{1, 2}));
  s = {2, 4};
  RegleCalendrier(liste, e, s);
  EXPECT_EQ(s, std::vector<std::uint32_t>{2});
  // An incompatible calendar leaves outside the extraction only.
  ASSERT_TRUE(liste.AllerALigne(2));
  c1.CalendrierCompatible = 0;
  liste.ModifierCourante(c1);
  s = {2};
  RegleCalendrier(liste, e, s);
  EXPECT_TRUE(s.empty());
  e.Extraction = true;
  s = {2};
  RegleCalendrier(liste, e, s);
  EXPECT_EQ(s, std::vector<std::uint32_t>{2});
  // Two rows with an unavailable one: the first only, and BoutonValider follows its state.
  e.Extraction = false;
  TResultatReglesSelection r = AppliquerReglesSelection(liste, nullptr, e, {3, 4});
  EXPECT_EQ(r.Selection, std::vector<std::uint32_t>{3});
  EXPECT_FALSE(r.Valider);
  r = AppliquerReglesSelection(liste, nullptr, e, {1, 3});
  EXPECT_EQ(r.Selection, std::vector<std::uint32_t>{1});
  EXPECT_TRUE(r.Valider);  // the empty element counts as available
  // The kinds without rules take any selection.
  e.Genre = SelectionLibre;
  r = AppliquerReglesSelection(liste, nullptr, e, {3, 4});
  EXPECT_EQ(r.Selection.size(), 2u);
  EXPECT_TRUE(r.Valider);
}

TEST(ReglesSelection, TeteDeClasseDepliee) {
  TListeSelection liste;
  liste.Creer();
  TypeLigneSelection partie = ligne(3, 30, 0);
  liste.InsererPartie(partie, 7, 8, 1, 1, 1);
  TypeLigneSelection autre = ligne(3, 31, 0);
  liste.InsererPartie(autre, 7, 8, 1, 1, 2);
  EXPECT_EQ(liste.NombreLignesListe(), 1u);  // the class heading only
  TEntreeReglesSelection e;
  e.Genre = SelectionParties;
  TResultatReglesSelection r = AppliquerReglesSelection(liste, nullptr, e, {1});
  EXPECT_TRUE(r.ArbreChange);
  EXPECT_EQ(liste.NombreLignesListe(), 2u);  // the partition shows
  r = AppliquerReglesSelection(liste, nullptr, e, {2});
  EXPECT_EQ(liste.NombreLignesListe(), 4u);  // its two parts show
  ASSERT_NE(a(liste, 3), nullptr);
  EXPECT_EQ(a(liste, 3)->Numero, 30u);
  // Folding the class folds its partition and parts.
  r = AppliquerReglesSelection(liste, nullptr, e, {1});
  EXPECT_EQ(liste.NombreLignesListe(), 1u);
  // With Ctrl held the heading stays as it is.
  e.ShiftOuCtrl = true;
  AppliquerReglesSelection(liste, nullptr, e, {1});
  EXPECT_EQ(liste.NombreLignesListe(), 1u);
}

}  // namespace

}  // namespace brevanor
