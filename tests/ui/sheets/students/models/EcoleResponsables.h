/*
 * Adds guardians to the school of the teacher sheets' tests. MonterResponsables mounts that school
 * first, since the civilities need its base, and installs the fake services last. The helpers run
 * their orders at once, expect them to succeed, free the results and return the number of the
 * article concerned. They do not save, so a test that compares the base afterwards must call
 * Sauver once its articles are made. The fake services answer from public fields and record the
 * calls they receive.
 */
#pragma once
// What the guardian sheets' tests share, without a window: the school of the teacher sheets'
// tests (built through the product's orders, saved, its bytes kept) with civilities, students,
// guardians, links and kinships made by their orders, and the guardian services faked
// (feature settings, school-life mode, mail-merge actions, the identification window, the
// reference-list editor, the main window's buttons, the meetings of a student).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {

// The feature settings start on, while school-life mode and the two mail-merge actions start off,
// so a test about those must turn them on itself.
class TServicesResponsablesEssai : public IServicesFichesResponsables {
 public:
  bool GestionCivilite() override { return Civilite; }
  bool GestionSMS() override { return SMS; }
  bool GestionRencontre() override { return Rencontre; }
  bool GestionCourrier() override { return Courrier; }
  bool ModeVieScolaire() override { return VieScolaire; }
  IEditeurListeReference* EditeurListes() override { return Editeur; }
  std::uint32_t IdentifierResponsable(TNetBase*, const std::string& nom, const std::string& prenoms, std::uint32_t,
                                      const std::vector<std::uint32_t>& homonymes) override {
    Identifications.push_back(nom + "/" + prenoms);
    // Only the homonyms of the last call are kept, whereas Identifications grows with each call.
    // Choix is returned without checking that it is among them, so the test must set a number that
    // makes sense.
    Homonymes = homonymes;
    return Choix;
  }
  bool ActionPublipostageSMS() override { return ActionSMS; }
  bool ActionPublipostageCourrier() override { return ActionCourrier; }
  void CliquerBoutonPrincipal(const std::string& nom) override { Boutons.push_back(nom); }
  // The meetings: the sessions given, each switch recorded; the session SessionRefusee refused.
  std::vector<std::uint32_t> SessionsRencontresEleve(TNetBase*, std::uint32_t) override { return Sessions; }
  bool ConvocationsSessionRencontre(TNetBase*, std::uint32_t eleve, std::uint32_t session, bool separees,
                                    TResultatParCode** resultat) override {
    // The refusal hands the caller a result to free and returns before the recording, so
    // Convocations lists only the sessions that were accepted.
    if (session == SessionRefusee) {
      *resultat = Creer<TResultatParCode>(ModuleResponsablesEleve, 3, eleve);
      return false;
    }
    Convocations.emplace_back(session, separees);
    return true;
  }
  void SignalerRencontresEleveMisesAJour(TNetBase*, std::uint32_t, const std::vector<std::uint32_t>&) override {
    // Only the number of signals is kept, not the student or the sessions.
    ++Signalements;
  }
  bool Civilite = true, SMS = true, Rencontre = true, Courrier = true, VieScolaire = false;
  bool ActionSMS = false, ActionCourrier = false;
  IEditeurListeReference* Editeur = nullptr;
  std::uint32_t Choix = 0;
  std::vector<std::string> Identifications, Boutons;
  std::vector<std::uint32_t> Homonymes;
  std::vector<std::uint32_t> Sessions;
  std::uint32_t SessionRefusee = 0;
  std::vector<std::pair<std::uint32_t, bool>> Convocations;
  int Signalements = 0;
};

class TEcoleResponsables : protected TEcoleFichesProfesseurs {
 protected:
  void MonterResponsables() {
    Monter();
    // Fetched before any guardian is made, because Responsable uses madame when it is given no
    // civility.
    madame = Civilite("Mme");
    monsieur = Civilite("M.");
    InstallerServicesFichesResponsables(&servicesResp);
  }
  // The reverse of the mounting: the fake is withdrawn while the school still exists.
  void DemonterResponsables() {
    InstallerServicesFichesResponsables(nullptr);
    Demonter();
  }
  // Finds the civility or creates it, so asking twice for a label gives the same number. The
  // search also places the table on the record found, and the number is read from there, which is
  // why it is run again after a creation.
  std::uint32_t Civilite(std::string_view libelle) {
    if (!ChercherCiviliteParLibelle(base, libelle)) {
      TypeCivilite c;
      EcrireTexteCourt(&c.Libelle, 5, libelle);
      TResultatParCode* r = nullptr;
      EXPECT_TRUE(CreerCiviliteSurModele(base, c, &r));
      Liberer(r);
      EXPECT_TRUE(ChercherCiviliteParLibelle(base, libelle));
    }
    return NumeroCourantTable(TableCivilite(base));
  }
  std::uint32_t Eleve(std::string_view nom, std::string_view prenom) {
    // Starts from the base's blank student, so fields not set here keep its defaults.
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, sizeof e.Nom.Caracteres, nom);
    EcrireTexteCourt(&e.Prenom, sizeof e.Prenom.Caracteres, prenom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r));
    Liberer(r);
    return NumeroCourantTable(TEleve::Table(base));
  }
  // A guardian made by its order, then its other fields by the modification order.
  std::uint32_t Responsable(std::string_view nom, std::string_view prenoms, std::string_view adresse = "1 rue",
                            std::string_view portable = "", std::uint32_t civilite = 0,
                            const std::function<void(TypeResponsable&)>& completer = nullptr) {
    TResultatParCode* r = nullptr;
    // The creation order takes only the name, first names, address and civility. A civility of 0
    // is replaced by madame, so a guardian cannot be made here without one.
    EXPECT_TRUE(CreerResponsable(base, nom, prenoms, adresse, civilite != 0 ? civilite : madame, &r)) << nom;
    Liberer(r);
    // Kept at once, since the modification below must come back to this very record.
    const std::uint32_t n = NumeroCourantTable(TAccesResponsables::Table(base));
    // With neither a mobile nor a completer there is nothing to add, and the second order is not
    // run.
    if (!portable.empty() || completer) {
      TypeResponsable a;
      EXPECT_TRUE(TAccesResponsables::LireArticle(base, n, a));
      EcrireTexteCourt(&a.TelephonePortable, sizeof a.TelephonePortable.Caracteres, portable);
      // Called after the mobile is written, so a completer can still change it.
      if (completer) completer(a);
      // The modification order receives no number and works on the table's current record. Without
      // this move it could change another guardian.
      EXPECT_TRUE(TAccesResponsables::Table(base)->AllerA(n));
      r = nullptr;
      EXPECT_TRUE(ModifierResponsableSurModele(base, a, &r));
      Liberer(r);
    }
    return n;
  }
  // Either guardian may be the empty number. Only the first is marked as summoned, and tests on
  // the meetings rely on this difference. The value returned is the link's number, looked up by
  // student.
  std::uint32_t Lier(std::uint32_t eleve, std::uint32_t r1, std::uint32_t r2) {
    TypeResponsablesEleve l;
    l.Eleve = eleve;
    l.Responsable1 = r1;
    l.Responsable2 = r2;
    l.Responsable1Convoque = 1;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(base, l, &r));
    Liberer(r);
    return TResponsablesEleve::PourEleve(base, eleve);
  }
  // A selection of three students: a with a first guardian accepting SMS and a second one, b
  // with a first guardian accepting SMS, c with the same second guardian as a.
  struct TTroisEleves {
    // A, B and C are the students, Ra and Rb the first guardians, and R2 the shared second one.
    std::uint32_t A = 0, B = 0, C = 0, Ra = 0, Rb = 0, R2 = 0;
  };
  TTroisEleves TroisEleves() {
    const auto sms = [](TypeResponsable& a) { a.AvecSMS = 1; };
    TTroisEleves t;
    t.A = Eleve("A", "a");
    t.B = Eleve("B", "b");
    t.C = Eleve("C", "c");
    t.Ra = Responsable("A", "Ra", "1", "0600000001", 0, sms);
    t.Rb = Responsable("B", "Rb", "1", "0600000002", 0, sms);
    // R2 has no mobile, unlike Ra and Rb, and is not set to accept SMS.
    t.R2 = Responsable("C", "R2", "1");
    Lier(t.A, t.Ra, t.R2);
    Lier(t.B, t.Rb, TAccesResponsables::NumeroVide());
    // C has a second guardian and no first. The three links hold four filled places for three
    // guardians, since R2 appears twice.
    Lier(t.C, TAccesResponsables::NumeroVide(), t.R2);
    return t;
  }
  // Creates an article in the list of the given kind. Nothing is looked up first, so each call
  // runs a creation order.
  std::uint32_t Article(const TGenreTable& genre, std::string_view libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TListeLibellee::Creer(genre, base, libelle, &r)) << libelle;
    Liberer(r);
    return NumeroCourantTable(TListeLibellee::Table(genre, base));
  }
  // Reads the record from the base each time, so a test sees what was stored and not what a model
  // still holds.
  TypeResponsable Lire(std::uint32_t n) {
    TypeResponsable a;
    EXPECT_TRUE(TAccesResponsables::LireArticle(base, n, a));
    return a;
  }
  TServicesResponsablesEssai servicesResp;
  // Both stay 0 until MonterResponsables has run.
  std::uint32_t madame = 0, monsieur = 0;
};

}  // namespace brevanor::test
