/*
 * Turns small declaration tables into work groups through DeclarerGroupe and checks the tree of
 * tabs and displays that results, then how it reacts to activations and updates. Tables refer to
 * their handlers by name, and the names are looked up in the registry of the set, so a handler has
 * to be registered before the table that uses it is declared. Activations made with 1 notify and
 * update the current values of the set; those made with 0 move the current element silently. The
 * later tests cover tables that must be refused and the program's own tables in both layouts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/application/GroupesDeTravail.h"
#include "app/windows/OutilsGroupes.h"

namespace brevanor::test {
namespace {

// Adds nothing to the common fixture; it gives these tests a suite name of their own.
class GroupesDeTravailTest : public GroupesDeTravailBase {};

// Follows one table from its rows to the objects: keys in row order, then the properties read from
// the notes of the tabs and displays.
TEST_F(GroupesDeTravailTest, UneTableDonneSesOngletsEtAffichagesDansLOrdre) {
  TGroupeDeTravailZOK* g = Groupes->DeclarerGroupe("ESSAI", GroupeEssai);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Cles(*Groupes), "ESSAI");
  EXPECT_EQ(Cles(*g->Onglets()), "MAT PROF");
  EXPECT_EQ(Cles(*g->Onglets()->Element(0)->Enfants), "LISTE GRILLE");
  EXPECT_EQ(g->Libelle, "Essai");  // a translation key the dictionary does not hold shows itself
  EXPECT_EQ(Groupes->DeclarerGroupe("SANSLIBELLE", TDeclarationGroupe{"T", "", "", 1, {}, nullptr, {}})->Libelle,
            "SANSLIBELLE");
  EXPECT_EQ(g->TypeAffichage(), 5);
  EXPECT_EQ(g->JeuxCouleurs().Light, 1u);
  EXPECT_EQ(g->JeuxCouleurs().Sombre, 7u);
  EXPECT_EQ(g->JeuxCouleursParDefaut.Foncee, 6u);

  // The cast checks the concrete class as well as the presence of the tab, since the generic
  // lookup does not give access to GenreOnglet.
  auto* mat = dynamic_cast<TOngletZOK*>(g->Onglets()->Chercher("MAT"));
  auto* prof = dynamic_cast<TOngletZOK*>(g->Onglets()->Chercher("PROF"));
  ASSERT_TRUE(mat && prof);
  EXPECT_EQ(mat->GenreOnglet, 2);
  EXPECT_EQ(prof->GenreOnglet, 0);

  TAffichageZOK* liste = Affichage("ESSAI", "MAT", "LISTE");
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Genre, 1);
  EXPECT_EQ(liste->ClasseFiche, "TFicheEssaiSansConstructeur");
  EXPECT_EQ(liste->ClasseListe, "TFicheListeEssai");
  EXPECT_EQ(liste->MenuContextuel, MenuContextuelM1);
  EXPECT_EQ(liste->OptionsListe, 2);
  EXPECT_EQ(liste->AvecPeriodes, 1);
  EXPECT_FALSE(liste->LargeurAjustee);
  ASSERT_NE(liste->Image(), nullptr);
  EXPECT_EQ(liste->Image(), Groupes->Image("AffichageListe"));  // one picture shared through the cache
  TAffichageZOK* grille = Affichage("ESSAI", "MAT", "GRILLE");
  EXPECT_EQ(grille->AvecPeriodes, 2);
  EXPECT_TRUE(grille->LargeurAjustee);
  EXPECT_EQ(grille->Image(), nullptr);
  // A display is built as one of two classes. "GRILLE" must not be the one that remembers tabs,
  // whereas "FICHE" below must be.
  EXPECT_EQ(dynamic_cast<TAffichageZOKTabs*>(grille), nullptr);
  auto* fiche = dynamic_cast<TAffichageZOKTabs*>(Affichage("ESSAI", "PROF", "FICHE"));
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->OngletsMemorises.Valeur(), 0);
  EXPECT_TRUE(fiche->AvecCourrier);
  EXPECT_EQ(fiche->ParametreCourrier, 2);
  EXPECT_TRUE(fiche->AvecSMS);
  EXPECT_EQ(fiche->ParametreSMS, 1);
}

TEST_F(GroupesDeTravailTest, LesDefautsSontCourantsSansNotification) {
  int demandes = 0;
  // Counts the calls and leaves the answer alone. It has to be registered before the declaration,
  // which refuses unknown names.
  Groupes->Registre().Demandes["Compter"] = [&](TObjetAffichage*, std::uint8_t, bool&) { ++demandes; };
  // Static because the set keeps pointers into its declarations, and the fixture frees the set
  // after the body of the test has ended.
  static const TOngletDeclare onglet{"default", nullptr, {}, nullptr, nullptr};
  // The second row has no tab caption, so it continues the tab "A" opened by the first. The
  // "default" note stands on "Y", which must therefore become current although "X" comes first.
  static const TLigneAffichage lignes[] = {
      {"A", "A", "X", "X", nullptr, {}, "", nullptr, "", &onglet, "Compter"},
      {"A", {}, "Y", "Y", nullptr, {}, "", nullptr, "default", nullptr, "Compter"},
  };
  // After the rows come the names of four handlers by position: activation, request, state,
  // deactivation. Here the first is left null and "Compter" is the request handler, as it is for
  // the tab and both displays.
  static const TDeclarationGroupe decl{"TEssai", "", "", 9, {}, nullptr, lignes, nullptr, "Compter"};
  TGroupeDeTravailZOK* g = Groupes->DeclarerGroupe("G", decl);
  EXPECT_EQ(g->Onglets()->Courant()->Nom, "A");
  EXPECT_EQ(g->Onglets()->Courant()->Enfants->Courant()->Nom, "Y");
  EXPECT_EQ(Groupes->Courant(), nullptr);  // a work group becomes current only when chosen
  // Setting the defaults is not a choice, so no request handler is asked, at any of the three
  // levels.
  EXPECT_EQ(demandes, 0);
  EXPECT_EQ(Groupes->Valeurs.TypeAffichageCourant, 0);

  TGroupeDeTravailZOK* essai = Groupes->DeclarerGroupe("ESSAI", GroupeEssai);
  EXPECT_EQ(essai->Onglets()->Courant()->Nom, "MAT");
  // "MAT" has kind 2, yet the current kind stays 0 because the default was set without
  // notification.
  EXPECT_EQ(Groupes->Valeurs.GenreOngletCourant, 0);
  // A tab without the default note leaves its default display current all the same.
  EXPECT_EQ(essai->Onglets()->Chercher("PROF")->Enfants->Courant()->Nom, "FICHE");
}

// Follows the type of the work group and the kind of the tab as they are copied into the current
// values, which happens on notified activations.
TEST_F(GroupesDeTravailTest, UneActivationNotifieeFixeLeTypeEtLeGenreCourants) {
  TGroupeDeTravailZOK* g = Groupes->DeclarerGroupe("ESSAI", GroupeEssai);
  // With true as first argument, choosing a display also brings its work group to the front;
  // nothing was current before.
  ASSERT_TRUE(Affichage("ESSAI", "PROF", "FICHE")->Activer(true, 1));
  EXPECT_EQ(Groupes->Courant(), g);
  EXPECT_EQ(Groupes->Valeurs.TypeAffichageCourant, 5);
  EXPECT_EQ(Groupes->Valeurs.GenreOngletCourant, 0);
  ASSERT_TRUE(g->Onglets()->Chercher("MAT")->Activer(false, 1));
  EXPECT_EQ(Groupes->Valeurs.GenreOngletCourant, 2);
  // Without notification nothing follows.
  ASSERT_TRUE(g->Onglets()->Chercher("PROF")->Activer(false, 0));
  // "PROF" is now the current tab and its kind is 0, but the silent activation leaves the value
  // set by "MAT".
  EXPECT_EQ(Groupes->Valeurs.GenreOngletCourant, 2);
  EXPECT_EQ(Groupes->CleOngletDeGenre("ESSAI", 0), "PROF");
  EXPECT_EQ(Groupes->CleOngletDeGenre("ESSAI", 2), "MAT");
  // A kind that no tab has, or a work group that does not exist, gives an empty key rather than an
  // error.
  EXPECT_EQ(Groupes->CleOngletDeGenre("ESSAI", 4), "");
  EXPECT_EQ(Groupes->CleOngletDeGenre("AUCUN", 2), "");
}

// Conditions have two effects: an element may be hidden, or shown without being available. The
// keys write the first as "-~" and the second as "~".
TEST_F(GroupesDeTravailTest, LesConditionsSuiventLesDeuxFormes) {
  TGroupeDeTravailZOK* g = Groupes->DeclarerGroupe("ESSAI", GroupeEssai);
  // The first three fields set the state, the next three give the expected keys at the three
  // levels. Losing "GestionAbsences" hides "GRILLE", consultation then hides "PROF", an unloaded
  // base greys the whole work group, and "SansEssai" hides it. The last case restores everything
  // at once.
  struct TCas {
    bool Chargee, Consultation;
    const char* Fonctionnalite;
    const char *Groupe, *Onglets, *Mat;
    bool Change;
  };
  // Each case starts from the previous one's state.
  const TCas cas[] = {
      {true, false, "GestionAbsences", "ESSAI", "MAT PROF", "LISTE GRILLE", false},
      {true, false, "", "ESSAI", "MAT PROF", "LISTE -~GRILLE", true},
      {true, true, "", "ESSAI", "MAT -~PROF", "LISTE -~GRILLE", true},
      {false, true, "", "~ESSAI", "MAT -~PROF", "LISTE -~GRILLE", true},
      {false, true, "SansEssai", "-~ESSAI", "MAT -~PROF", "LISTE -~GRILLE", true},
      {true, false, "GestionAbsences", "ESSAI", "MAT PROF", "LISTE GRILLE", true},
  };
  for (const TCas& c : cas) {
    Application.Chargee = c.Chargee;
    // Held at true while the application's own flag varies, so the "~ESSAI" case depends on the
    // application and not on this context.
    Contexte.Chargee = true;
    Contexte.Consultation = c.Consultation;
    Contexte.Fonctionnalites = {c.Fonctionnalite};
    bool change = false;
    Groupes->MettreAJourArborescence(change);
    EXPECT_EQ(Cles(*Groupes), c.Groupe) << c.Groupe;
    // Tabs and displays are compared when the work group can be chosen. In the fourth and fifth
    // cases their columns are therefore not checked.
    if (g->Visible && g->Actif) {
      EXPECT_EQ(Cles(*g->Onglets()), c.Onglets) << c.Groupe;
      EXPECT_EQ(Cles(*g->Onglets()->Chercher("MAT")->Enfants), c.Mat) << c.Groupe;
    }
    EXPECT_EQ(change, c.Change) << c.Groupe;
  }
}

// The deactivation handler must be called on three occasions: another work group is chosen, an
// update replaces it, or the set is freed. The number in the journal tells a notified departure
// from a silent one.
TEST_F(GroupesDeTravailTest, LaDesactivationDuGroupeEstAppeleeQuandIlCesseDEtreCourantEtALaFin) {
  std::vector<std::string> journal;
  // The handler reads its set's context, also when the set is being freed.
  Groupes->Registre().Desactivations["Retirer"] = [&](TObjetAffichage* o, std::uint8_t v) {
    // The suffix " ?" appears if the context does not answer as the fixture's does, so reading the
    // wrong context shows up in the comparisons.
    journal.push_back(o->Nom + " " + std::to_string(v) + (ContexteAffichages(o).GestionQuotidienne() ? "" : " ?"));
  };
  static const TDeclarationGroupe ecoute{
      "TEcoute", "", "", 10, {}, &CondGroupeEssai, LignesEssai, nullptr, nullptr, nullptr, "Retirer"};
  Groupes->DeclarerGroupe("ESSAI", GroupeEssai);
  Groupes->DeclarerGroupe("ECOUTE", ecoute);
  ASSERT_TRUE(Groupes->Chercher("ECOUTE")->Activer(false, 1));
  ASSERT_TRUE(Groupes->Chercher("ESSAI")->Activer(false, 1));
  // The 1 is the notification value given when "ESSAI" was chosen, handed on to the work group
  // being left.
  EXPECT_EQ(journal, (std::vector<std::string>{"ECOUTE 1"}));  // left for another
  ASSERT_TRUE(Groupes->Chercher("ECOUTE")->Activer(false, 1));
  journal.clear();
  // A tree update that makes it absent puts another work group in its place.
  Contexte.Fonctionnalites = {"SansEssai"};
  bool change = false;
  Groupes->MettreAJourArborescence(change);
  EXPECT_TRUE(change);
  EXPECT_EQ(journal, (std::vector<std::string>{"ECOUTE 0"}));
  journal.clear();
  // Freed inside the test on purpose: the handler writes to a local journal held by reference,
  // which would no longer exist at tear-down.
  Groupes.reset();
  EXPECT_EQ(journal, (std::vector<std::string>{"ECOUTE 0"}));  // freed
}

// Covers named request and activation handlers on a work group: the request may refuse, and the
// activation is called once the request has accepted.
TEST_F(GroupesDeTravailTest, LesGestionnairesNommesVolentApresLeVetoCommun) {
  std::vector<std::string> journal;
  bool accepter = false;
  Groupes->Registre().Demandes["Prealables"] = [&](TObjetAffichage* o, std::uint8_t, bool& a) {
    journal.push_back("demande " + o->Nom);
    a = accepter;
  };
  Groupes->Registre().Activations["Choisi"] = [&](TObjetAffichage* o, std::uint8_t v, bool) {
    journal.push_back("activation " + o->Nom + " " + std::to_string(v));
  };
  // The activation name comes before the request name; swapping them would look each one up in the
  // wrong registry.
  static const TDeclarationGroupe decl{"TEssai", "", "", 11, {}, nullptr, LignesEssai, "Choisi", "Prealables"};
  TGroupeDeTravailZOK* g = Groupes->DeclarerGroupe("RENC", decl);
  Groupes->DeclarerGroupe("ESSAI", GroupeEssai);
  ASSERT_TRUE(Groupes->Chercher("ESSAI")->Activer(false, 1));
  // The refusal leaves "ESSAI" current and the activation handler is not called, hence two
  // requests but one activation in the journal below.
  EXPECT_FALSE(g->Activer(false, 1));
  EXPECT_EQ(Groupes->Courant()->Nom, "ESSAI");
  accepter = true;
  EXPECT_TRUE(g->Activer(false, 1));
  EXPECT_EQ(journal, (std::vector<std::string>{"demande RENC", "demande RENC", "activation RENC 1"}));
  // The type stays at the 5 of "ESSAI" and does not become 11. A table that names its own
  // activation handler has to set the current type there if it needs it.
  EXPECT_EQ(Groupes->Valeurs.TypeAffichageCourant, 5);  // its own activation replaces the common one
}

// Each table holds one fault, and the error must quote the faulty element so that it can be found
// in a long table.
TEST_F(GroupesDeTravailTest, UneTableFautiveEstRefuseeSansRienAjouter) {
  // The first note is well formed, so the message must quote "Q 2" alone.
  static const TLigneAffichage noteInconnue[] = {{"A", "A", "X", "X", nullptr, {}, "", nullptr, "G 1; Q 2"}};
  static const TOngletDeclare ongletFautif{"genre x"};
  static const TLigneAffichage noteOnglet[] = {{"A", "A", "X", "X", nullptr, {}, "", nullptr, "", &ongletFautif}};
  static const TLigneAffichage demandeInconnue[] = {
      {"A", "A", "X", "X", nullptr, {}, "", nullptr, "", nullptr, "Inconnue"}};
  static const TLigneAffichage etatAffichageInconnu[] = {
      {"A", "A", "X", "X", nullptr, {}, "", nullptr, "", nullptr, nullptr, "EtatAffichageInconnu"}};
  // The rows of a tab must follow one another. "A" is interrupted by "B", so its return in the
  // third row is refused and reported as G.A.Z.
  static const TLigneAffichage ongletEnDeuxEndroits[] = {{"A", "A", "X", "X", nullptr, {}, "", nullptr, ""},
                                                         {"B", "B", "Y", "Y", nullptr, {}, "", nullptr, ""},
                                                         {"A", {}, "Z", "Z", nullptr, {}, "", nullptr, ""}};
  // "X" and "x" count as the same key, since keys are compared without regard to case.
  static const TLigneAffichage affichageDouble[] = {{"A", "A", "X", "X", nullptr, {}, "", nullptr, ""},
                                                    {"A", {}, "x", "X", nullptr, {}, "", nullptr, ""}};
  struct TCas {
    TDeclarationGroupe Declaration;
    const char* Message;
  };
  const TCas cas[] = {
      {{"T", "", "", 1, {}, nullptr, noteInconnue}, "\"Q 2\""},
      {{"T", "", "", 1, {}, nullptr, noteOnglet}, "\"genre x\""},
      {{"T", "", "", 1, {}, nullptr, demandeInconnue}, "\"Inconnue\""},
      {{"T", "", "", 1, {}, nullptr, etatAffichageInconnu}, "\"EtatAffichageInconnu\""},
      {{"T", "", "", 1, {}, nullptr, LignesEssai, "ActiverAutrement"}, "\"ActiverAutrement\""},
      {{"T", "", "", 1, {}, nullptr, LignesEssai, nullptr, nullptr, "EtatInconnu"}, "\"EtatInconnu\""},
      {{"T", "", "", 1, {}, nullptr, LignesEssai, nullptr, nullptr, nullptr, "SansDesactivation"},
       "\"SansDesactivation\""},
      {{"T", "", "", 1, {}, nullptr, ongletEnDeuxEndroits}, "G.A.Z"},
      {{"T", "", "", 1, {}, nullptr, affichageDouble}, "G.A.x"},
  };
  for (const TCas& c : cas) {
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too.
    // Reaching the line after the call means the table was accepted.
    try {
      (void)Groupes->DeclarerGroupe("G", c.Declaration);
      ADD_FAILURE() << c.Message << " accepted";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
    // Starts again with an empty set, so the key "G" is free and one case cannot influence the
    // next.
    Groupes = std::make_unique<TGroupesDeTravailZOK>(Contexte);
  }
  // A refused table adds nothing; a key already taken is refused.
  try {
    (void)Groupes->DeclarerGroupe("G", cas[0].Declaration);
  } catch (const std::invalid_argument&) {
  }
  // The count is taken after a refusal on a fresh set: the work group must not remain there half
  // built.
  EXPECT_EQ(Groupes->Nombre(), 0);
  Groupes->DeclarerGroupe("ESSAI", GroupeEssai);
  // The key differs from the existing one by case alone and is still a duplicate.
  EXPECT_THROW((void)Groupes->DeclarerGroupe("essai", GroupeEssai), std::logic_error);
}

// Runs the program's own tables in both layouts and compares the set with the published order of
// the bar.
TEST_F(GroupesDeTravailTest, LesDouzeGroupesDansLOrdreDeLaBarre) {
  for (bool quotidienne : {false, true}) {
    Contexte.Quotidienne = quotidienne;
    // The set is rebuilt because the order depends on the layout, and because declaring the same
    // keys twice in one set is refused.
    Groupes = std::make_unique<TGroupesDeTravailZOK>(Contexte);
    Groupes->CreerGroupesDeTravail();
    std::string attendu;
    for (std::string_view c : OrdreGroupesDeTravail(quotidienne)) {
      attendu += std::string(attendu.empty() ? "" : " ") + std::string(c);
      auto* g = dynamic_cast<TGroupeDeTravailZOK*>(Groupes->Chercher(std::string(c)));
      ASSERT_NE(g, nullptr) << c;
      // Compares addresses: the work group points to the shared table and holds no copy of it.
      EXPECT_EQ(g->Declaration, DeclarationGroupeDeTravail(c));
      const std::string libelle = TTexteAffichage(g->Declaration->Libelle).Texte();
      // A table without a caption falls back to its key, the rule seen with "SANSLIBELLE" in the
      // first test.
      EXPECT_EQ(g->Libelle.toStdString(), libelle.empty() ? std::string(c) : libelle);
    }
    // No update has run yet, so the keys carry no mark of absence and compare directly with the
    // bare order.
    EXPECT_EQ(Cles(*Groupes), attendu);
  }
}

}  // namespace
}  // namespace brevanor::test
