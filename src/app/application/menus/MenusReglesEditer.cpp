// The Edit menu's rules: for each item, when it is shown, when it is enabled, its caption
// and, for a few, its place in the menu; then the closing rules of the selection commands.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/menus/MenusRegles.h"
#include "app/application/menus/MenusReglesOutils.h"

namespace brevanor {
namespace {

// Declared ahead of its definition because the rows of the tables hold pointers to its member
// functions. The rules stay plain data that one loop can read.
class TReglesEditer;
using TPredicatEditer = bool (TReglesEditer::*)() const;

// How a row sets Enabled: not at all, "shown and the predicate", or the predicate alone.
enum class TActivationEditer : std::uint8_t { Aucune, SiMontre, Seule };

// One item: shown when `Montre`, enabled as `Activation` says with `Actif`.
struct TRegleEditer {
  const char* Nom;
  // Called with no null test, so a row must give it. An item that is to stay hidden uses Jamais.
  TPredicatEditer Montre;
  // With SiMontre a null predicate means enabled whenever shown. With Seule it is called without a
  // test and must be present.
  TPredicatEditer Actif = nullptr;
  // Aucune leaves Enabled as the model has it: either another step sets it or it keeps its earlier
  // value.
  TActivationEditer Activation = TActivationEditer::SiMontre;
};

// One item shown as another; with `AvecActivation`, enabled as it too.
struct TRegleCommeEditer {
  const char* Nom;
  // Must have been computed earlier in the same update, as its state is copied at once and not
  // linked.
  const char* Modele;
  // False copies the visibility alone, as the rows of the separators do.
  bool AvecActivation = true;
};

// The state of the update, read through the notation of the rules.
class TReglesEditer {
 public:
  // Copies the context's fields under the short names used by the predicates: M modifiable, Res
  // resource genre, S a selection in the current genre, X extracted courses. It keeps references
  // to the context, the state and the model, so it is built on the stack for one rule method and
  // must not outlive it.
  TReglesEditer(const TContexteMiseAJourMenus& c, const IEtatMenus& e, TModeleMenus& m)
      : C(c),
        E(e),
        Menus(m),
        M(c.Modifiable),
        K(c.K),
        G(c.G),
        Res(c.GenreRessource),
        S(c.SelectionGenreCourant),
        X(c.AvecCoursExtraits) {}

  const TContexteMiseAJourMenus& C;
  const IEtatMenus& E;
  TModeleMenus& Menus;
  const bool M;
  const std::uint8_t K, G;
  const bool Res, S, X;

  // Rows are applied in table order, and a predicate may read items that earlier rows wrote.
  // CmdModifierRencontre, for instance, reads CmdSelectionnerRencontres, which itself reads
  // CmdCreerNouvelleRencontre; sorting that table by name would make them read the previous
  // update's state.
  void Appliquer(std::span<const TRegleEditer> regles) const {
    for (const TRegleEditer& r : regles) {
      TElementMenu& e = Menus.Item(r.Nom);
      // Visible is written before the enabling predicate runs, because a predicate may read its
      // own item back: MEFActif tests the visibility of CmdAffecterMEF while that very row is
      // being applied.
      e.Visible = (this->*r.Montre)();
      if (r.Activation == TActivationEditer::SiMontre) e.Enabled = e.Visible && (!r.Actif || (this->*r.Actif)());
      // Enabled does not depend on Visible here, so a hidden item can be left enabled. Code that
      // wants a usable command has to test both, as Utilisable does.
      if (r.Activation == TActivationEditer::Seule) e.Enabled = (this->*r.Actif)();
    }
  }
  // A row may be the source of a later one in the same table, since it is written before the next
  // is read.
  void Appliquer(std::span<const TRegleCommeEditer> regles) const {
    for (const TRegleCommeEditer& r : regles) {
      const TElementMenu& modele = Menus.Item(r.Modele);
      TElementMenu& e = Menus.Item(r.Nom);
      e.Visible = modele.Visible;
      if (r.AvecActivation) e.Enabled = modele.Enabled;
    }
  }
  // An item enabled when one of the items named (its sub-items when none are named) is shown
  // and enabled, and, for a submenu, has such a sub-item of its own.
  bool Utilisable(std::string_view nom) const {
    // A leaf needs just its own two flags. A submenu also needs a usable descendant, found by
    // recursion: one that is shown and enabled but whose sub-items are all hidden gives false.
    const TElementMenu& e = Menus.Item(nom);
    return e.Visible && e.Enabled &&
           (e.Enfants.empty() ||
            std::any_of(e.Enfants.begin(), e.Enfants.end(), [&](const std::string& n) { return Utilisable(n); }));
  }
  // Writes Enabled and leaves Visible alone. It must run after the rules of the sub-items, whose
  // flags it reads. With no names and no sub-items the search goes over an empty list and the item
  // is disabled.
  void ActifSelonEnfants(std::string_view nom, std::initializer_list<std::string_view> noms = {}) const {
    TElementMenu& e = Menus.Item(nom);
    const auto utilisable = [&](std::string_view n) { return Utilisable(n); };
    // Naming the items restricts the test to them: other sub-items of the same submenu then do not
    // count, even when usable.
    if (noms.size() > 0)
      e.Enabled = std::any_of(noms.begin(), noms.end(), utilisable);
    else
      e.Enabled = std::any_of(e.Enfants.begin(), e.Enfants.end(), utilisable);
  }

  // Reads the model, not the state of the program: the answer is what this update has written so
  // far, or the earlier state if the item's row has not been reached yet.
  bool Visible(std::string_view nom) const { return Menus.Item(nom).Visible; }
  bool Active(std::string_view nom) const { return Menus.Item(nom).Enabled; }
  bool F(std::string_view cle) const { return E.Fonctionnalite(cle); }
  // K is 0 until a work group is activated, and no list passed here holds 0, so Kin is then false
  // and a rule written with !Kin lets the display through.
  bool Kin(std::initializer_list<std::uint8_t> ks) const { return std::find(ks.begin(), ks.end(), K) != ks.end(); }
  bool Gin(std::initializer_list<std::uint8_t> gs) const { return std::find(gs.begin(), gs.end(), G) != gs.end(); }
  bool T(std::string_view g, std::string_view t) const { return C.EstOnglet(g, t); }
  bool D(std::string_view g, std::string_view t, std::string_view d) const { return C.EstAffichage(g, t, d); }
  bool TZA(std::string_view t) const { return C.EstOngletZA(t); }
  bool DZA(std::string_view t, std::string_view d) const { return C.EstAffichageZA(t, d); }
  // The two timetable kinds, "ZOK" and "ZOKANNUEL", with the given genre: K = 5 and G = 3 satisfy
  // DY(3), K = 1 and G = 3 do not.
  bool DY(std::uint8_t n) const { return (K == 4 || K == 5) && G == n; }
  // Restricts a condition to the teacher genre in the kinds listed. With K = 6 and G = 2 it passes
  // its argument through, while PT5 below gives false.
  bool PT(bool c) const { return c && Kin({1, 2, 4, 5, 6}) && G == 2; }
  bool PT5(bool c) const { return c && Kin({1, 2, 4, 5}) && G == 2; }
  bool Fiche(std::string_view classe) const { return E.FicheCouranteEst(classe); }
  std::uint32_t Selectionnes(std::uint8_t genre) const { return E.NombreSelectionnes(genre); }

  // Rows and windows of the notation.
  bool Cl() const { return E.LigneClasseSelectionnee(); }
  bool Gp() const { return E.LigneGroupeSelectionnee(); }
  bool P() const { return E.LignePartieSelectionnee(); }
  bool Zoom() const { return E.GrilleZoomOuverte(); }
  bool CoursDeRessource() const { return E.FicheCoursDeRessourceOuverte(); }
  bool Planning() const { return E.FenetrePlanningOuverte(); }
  bool GrilleSemaine() const { return E.GrilleSemaineCourante(); }
  // The weights display is recognised by its window or by its place in the timetable tabs, either
  // being enough. Several rules on genre 1 exclude it, so that they apply to the other subject
  // displays alone.
  bool Poids() const { return Fiche("TFichePoidsMatieres") || DZA("MAT", "POIDS"); }
  bool Alignement() const { return Fiche("TFicheAlignementClasse"); }
  bool RepartitionProf() const { return Fiche("TFicheRepartitionParProfesseur"); }
  bool Repartitions() const { return RepartitionProf() || Fiche("TFicheRepartitionEquipePedagogique"); }
  bool IndispoConseil() const { return Fiche("TFicheAffichageIndispoProf") || Fiche("TFicheAffichageIndispoConseil"); }
  // Does not look at the genre, so the rules written by genre have to name it as a separate case,
  // with its own source of selection, AvecInfosAffichage.
  bool ClassePrev() const { return T("PREV", "CLASSEPREV") || T("PRER", "CLASSEPREV"); }
  bool ServicesZA() const { return D("ZOKANNUEL", "PROF", "SERV") || D("ZOKANNUEL", "PROF", "SERVS"); }
  // The period allows it: in the extracted courses, duplication or deletion is allowed.
  bool PeriodePermet() const {
    // Without extracted courses the period blocks nothing. With them, extracted meetings, a
    // permitted duplication or a permitted deletion is enough; if all three are false the result
    // is false.
    return !X || E.RencontresExtraites() || E.DuplicationPermise() || E.SuppressionPermise();
  }
  // The current period allows it: no periods, or the whole year.
  bool PeriodeCourantePermet() const { return !E.BaseAvecPeriodes() || E.SemainesAnneeComplete(); }
  bool NonCloturee() const { return !E.PeriodeCouranteCloturee(); }
  // The course context of the lock commands.
  bool ContexteVerrous() const { return M && (G == 7 || ((Res || G == 4) && CoursDeRessource())) && !Planning(); }
  // The course context of the course modifications.
  bool ContexteCours() const { return G == 7 || (Res && CoursDeRessource() && G == 2) || Planning(); }
  // In councils (kind 10) the sessions are rows of genre 10, in meetings (kind 11) rows of genre
  // 11. In another kind nothing counts as a selected session, even if such rows are still
  // selected.
  bool SessionSelectionnee() const { return (K == 10 && Selectionnes(10) > 0) || (K == 11 && Selectionnes(11) > 0); }
  bool ConseilsAffiches() const {
    return Fiche("TFicheAffichageCoursGenantSession") || IndispoConseil() || D("CONS", "CONS", "PLANNING");
  }

  // --- Shared enabled predicates.
  bool SelCourante() const { return S; }
  bool Extraits() const { return X; }
  bool SelConseils() const { return C.SelectionConseils; }
  bool SelMatieres() const { return C.SelectionMatieres; }
  bool SelSession() const { return SessionSelectionnee(); }
  // S has already required a non-zero genre and a selection; the count then rules out a multiple
  // one.
  bool UnSelectionne() const { return S && Selectionnes(G) == 1; }
  bool Modifiable() const { return M; }

  // --- Meetings.
  bool SalleProfRencontre() const { return M && C.OngletRencontresProf; }
  bool ProfsSelectionnes() const { return Selectionnes(2) > 0; }
  bool TitreRencontre() const { return C.OngletRencontresProf || C.OngletRencontresEleve; }
  bool MAJRencontreSession() const { return M && K == 11; }
  bool SessionRencontreSelectionnee() const { return Selectionnes(11) > 0; }
  bool AjoutClasseRencontre() const { return M && C.OngletRencontresSession; }
  // Three displays on each of two tabs are tried, and the first that is current gives the answer
  // M. Outside those six the command is hidden.
  bool NouvelleRencontre() const {
    for (std::string_view onglet : {"PROF", "ELEVE"})
      if (T("RENC", onglet))
        for (std::string_view d : {"DESI", "COURS", "ZOK"})
          if (D("RENC", onglet, d)) return M;
    return false;
  }
  bool SupprimerRencontre() const {
    return M && (C.OngletRencontres || C.OngletRencontresSession || E.GrilleRencontresAffichee());
  }
  // The meeting table shows no selection: nothing there acts on the selected meetings (the
  // modifications, the subject, the duration and the priority follow this one).
  bool SupprimerRencontreActif() const {
    if (C.TableRencontres) return false;
    // One source of a selection is enough. On the meetings tab the rows of genre 12 count except
    // in its planning, and on the session tab those of genre 11.
    return E.SelectionAffichageRencontres() || E.RencontresSelectionneesDansGrille() ||
           (C.OngletRencontres && Selectionnes(12) > 0 && !D("RENC", "RENC", "PLANNING")) ||
           (C.OngletRencontresSession && Selectionnes(11) > 0);
  }
  // Reads back CmdCreerNouvelleRencontre, so its row must stay after that one in the table.
  bool SelectionnerRencontres() const { return Visible("CmdCreerNouvelleRencontre") || C.OngletRencontres; }
  // End of a chain: creation or the meetings tab shows the selection command, which shows this
  // one, except on the student tab. The subject and duration commands then copy the result.
  bool ModifierRencontre() const { return M && Visible("CmdSelectionnerRencontres") && !C.OngletRencontresEleve; }
  // Enabled exactly as the deletion of meetings, so the exclusion of the meeting table holds here
  // too without being repeated.
  bool ModifierRencontreActif() const { return Active("CmdSupprimerSelectionPourRencontre"); }
  bool PrioriteRencontre() const { return Visible("CmdModifierRencontre") && C.OngletRencontres; }
  bool PrioriteRencontreActif() const { return Active("CmdModifierRencontre"); }

  // --- Councils.
  bool TitreSession() const { return K == 10; }
  bool TitreConseil() const {
    return T("CONS", "CONS") &&
           (D("CONS", "CONS", "LISTE") || D("CONS", "CONS", "INDISPO") || D("CONS", "CONS", "PLANNING"));
  }
  // The four participant tabs share the display name LISTE, so tab and display are tested
  // together. The unavailability windows count whichever tab is current, but still in councils
  // alone.
  bool TitreParticipant() const {
    if (K != 10) return false;
    for (std::string_view onglet : {"PROF", "PERSONNEL", "ELEVE", "RESP"})
      if (D("CONS", onglet, "LISTE")) return true;
    return IndispoConseil();
  }

  // --- Resources.
  bool TitreRessources() const {
    return M && (Res || G == 1 || G == 4 || RepartitionProf() || G == 8 || ClassePrev()) && K != 10 && !Alignement();
  }
  bool TitreRessources2() const { return DZA("MAT", "POIDS"); }
  bool ReinitialiserContraintes() const { return M && DZA("MAT", "CONT"); }
  bool RessourcesConvoqueesActif() const { return M && K == 10; }
  // The teachers tab counts except in two of its displays, POLE and ETATDEBUTCOURS, while the
  // class tab has no exception. A match in one of the two timetable groups is enough.
  bool GrilleStandard() const {
    if (!M) return false;
    for (std::string_view g : {"ZOK", "ZOKANNUEL"})
      if ((T(g, "PROF") && !D(g, "PROF", "POLE") && !D(g, "PROF", "ETATDEBUTCOURS")) || T(g, "CLA")) return true;
    return false;
  }
  // Says whether the command belongs in this display. Whether there is something to delete is left
  // to SupprimerSelectionActif, which is applied alone and so can be true while this is false.
  bool SupprimerSelection() const {
    return M && (Res || (G == 1 && !Poids()) || G == 4 || G == 17 || K == 10 || G == 8 || ClassePrev()) &&
           !TZA("REPAR") && !Kin({8, 9, 11}) && !Alignement();
  }
  // The alternatives pair a display with its own source of selection. Groups (genre 5) need more
  // than a selected row: GroupeSupprimableSelectionne must agree. In councils a current session is
  // enough, without a test on the rows.
  bool SupprimerSelectionActif() const {
    return M && ((G == 7 && X) || ((Res || G == 4 || G == 17) && S && (G != 5 || E.GroupeSupprimableSelectionne())) ||
                 (G == 1 && C.SelectionMatieres) || (K == 10 && E.SessionConseilCourante()) ||
                 (Planning() && X && E.SuppressionPermise()) || (G == 8 && C.SelectionMEF) ||
                 (ClassePrev() && C.AvecInfosAffichage));
  }
  bool LiensParDefaut() const { return DY(3) && M; }
  // Repeats the display test of LiensParDefaut because its row uses Seule, which does not add the
  // visibility to the result.
  bool LiensParDefautActif() const { return M && DY(3) && P(); }
  bool ElevesDesParties() const { return M && DY(3) && E.BaseAvecLiensFacultatifs(); }
  bool RemplirGroupes() const { return M && DY(5) && E.BaseAvecLiensFacultatifs(); }
  // Kinds 8 and 9 pass the first test with a resource genre or a distribution window: K = 8 with G
  // = 3 passes, with G = 4 it needs such a window. Genre 7 is refused, the course list having its
  // own command, cmdToutslectionnerlistecours.
  bool ToutSelectionner() const {
    return M && (!Kin({8, 9}) || Res || Repartitions()) && !C.PlanningCours && G != 7 && !(Kin({1, 2, 3}) && G == 3) &&
           !Fiche("TFicheAffichageBilanSession") && !IndispoConseil() && !C.OngletRencontresSession &&
           !C.OngletRencontres && !Alignement();
  }
  bool ListeIncomplete() const { return !E.ListeCouranteToutSelectionnee(); }
  bool ModifierRessources() const {
    return M && (Gin({1, 2, 3, 4, 5, 6, 8, 17}) || ClassePrev()) && !Repartitions() && !(Kin({8, 9}) && G == 3) &&
           !Alignement();
  }
  bool SallesZA() const { return M && Res && TZA("SALLE"); }
  bool NombreSalle() const { return SallesZA() && K != 11; }
  bool NombreSalleActif() const { return E.SalleMultipleOuSansParent(); }
  bool SiteSalle() const { return M && Res && G == 6 && E.BaseAvecSites() && K != 11; }
  bool Renseignement() const { return M && Kin({4, 5}) && Gin({2, 3, 6}); }
  // Genre 2 is not tested for teachers: the tab names decide, without the services display of the
  // annual timetable. Genre 17 is accepted on its own, outside meetings.
  bool Civilite() const {
    if (!M || !F("GestionCivilite")) return false;
    const bool profs = (Res && TZA("PROF") && !D("ZOKANNUEL", "PROF", "SERV")) || T("PRER", "PROF") ||
                       T("PREV", "PROF") || T("SERV", "PROF");
    return (profs && !Kin({8, 9, 11})) || (G == 17 && K != 11);
  }
  bool Famille() const { return M && Gin({1, 2, 3, 4}) && !Poids() && !Kin({6, 8, 9, 11}) && !ServicesZA(); }
  bool DemiPensions() const { return M && Gin({2, 3}) && !Kin({6, 8, 9, 11}) && !ServicesZA(); }
  bool DestinatairesResp() const { return M && G == 4 && Kin({5, 11}); }
  bool Abreviation() const { return M && G == 2 && Kin({1, 2, 4, 5}); }
  bool UnProfSelectionne() const { return Selectionnes(2) == 1; }
  bool ClassesGroupesMEF() const { return Gin({3, 5, 8}) && Kin({1, 2, 3, 4, 5}); }
  bool Niveau() const { return M && F("GestionNiveauClasse") && (ClassesGroupesMEF() || ClassePrev()); }
  // The selection is read where the current list keeps it: MEF rows, a class row, a group row, or
  // the display information of the forecast classes. EffectifActif differs for genre 3, where any
  // selection in the list is enough.
  bool NiveauActif() const {
    return C.SelectionMEF || (G == 3 && Cl()) || (G == 5 && Gp()) || (ClassePrev() && C.AvecInfosAffichage);
  }
  bool Effectif() const { return M && ClassesGroupesMEF() && !T("PREV", "CLA") && !T("PRER", "CLA"); }
  bool EffectifActif() const {
    return C.SelectionMEF || (G == 3 && S) || (G == 5 && Gp()) || (ClassePrev() && C.AvecInfosAffichage);
  }
  bool EffectifParClasseMEF() const { return M && G == 8 && Kin({1, 2}); }
  bool SelMEF() const { return C.SelectionMEF; }
  bool StatutRemplacant() const { return M && Kin({8, 9}) && G == 2; }
  bool AbsenceProfesseur() const {
    return M && (D("ABS", "PROF", "GRILLE") || D("QUOTI", "PROF", "GRILLE")) && K != 11;
  }
  bool Statut() const { return PT(M); }
  // Shared by the whole run of rows from CmdModifierCodeGrade to CmdModifierSupport, and
  // ProfPrincipal builds on it, so a change here moves them all together.
  bool Grade() const { return M && ((K == 6 && G == 2) || D("ZOKANNUEL", "PROF", "SERVS")); }
  bool ProfPrincipal() const { return Grade() || (M && K == 4 && G == 3); }
  bool ProfPrincipalActif() const { return UnSelectionne() && Cl(); }
  // AHE and HD ask the same question with two different keys, and PT then limits both to teachers
  // in the same kinds.
  bool AHE() const { return PT(M && E.GestionAHE("AHE_E")); }
  bool HD() const { return PT(M && E.GestionAHE("AHE_A")); }
  bool Discipline() const { return M && ((G == 1 && Kin({1, 2})) || G == 2) && !Kin({8, 9}); }
  bool PoidsPedagogique() const { return M && G == 1 && Poids() && K != 11; }
  bool HSMax() const { return M && F("RepartitionService") && Kin({4, 5}) && G == 2 && E.BaseRepartitServices(); }
  bool MaxHeures() const { return M && (TZA("PROF") || TZA("CLA")); }
  bool ProfsOuClasse() const { return S && (G == 2 || Cl()); }
  bool Etablissement() const { return M && K == 4 && G == 3 && E.NombreEtablissements() > 1; }
  bool ClasseSelectionnee() const { return S && Cl(); }
  bool JoursLibres() const { return DY(2) && M; }
  // Offered for teachers without a feature test; for classes it also needs the feature
  // DJTPourClasse.
  bool DemiJTravail() const { return M && Kin({4, 5}) && (G == 2 || (G == 3 && F("DJTPourClasse"))); }
  // The class row is asked for with genre 3 alone: with G = 2 a selection is enough, with G = 3 it
  // must also satisfy Cl.
  bool DemiJTravailActif() const { return S && (G != 3 || Cl()); }
  bool MEF() const { return M && F("PrevisionServices") && ((Kin({1, 2, 3, 4, 5}) && G == 3) || ClassePrev()); }
  bool MEFActif() const { return (Visible("CmdAffecterMEF") && S && Cl()) || (ClassePrev() && C.AvecInfosAffichage); }
  bool ModifierClasse() const { return M && G == 4 && K != 11; }
  bool Regime() const { return ModifierClasse() && F("GestionPermanence"); }
  // Kind 2 is the one left out of kinds 1 to 5. With a single calendar there is nothing to switch
  // to, so the count must be at least 2.
  bool Calendrier() const { return M && (K == 1 || Kin({3, 4, 5})) && G == 3 && E.NombreCalendriers() > 1; }
  bool CalendrierActif() const { return Cl() && E.PremierCalendrierSansSemaineCloturee(); }
  bool MatierePref() const { return PT5(M); }
  bool PPClasses() const { return DY(2) && M; }
  bool Logins() const {
    const bool onglet = T("ZOK", "PROF") || (T("ZOKANNUEL", "PROF") && !D("ZOKANNUEL", "PROF", "SERV")) ||
                        T("PRER", "PROF") || T("PREV", "PROF") || T("SERV", "PROF");
    return E.DroitGererLogins() && M && G == 2 && Res && onglet && !Kin({8, 9}) && E.BaseAvecMotsDePasseInternet();
  }
  bool Couleur() const { return M && ((G == 1 && !Poids()) || K == 10); }
  // Councils use their own selection whatever the genre, and the subject selection counts outside
  // them, so K = 10 with G = 1 looks at the councils and not at the subjects.
  bool CouleurActif() const {
    return M && ((G == 1 && C.SelectionMatieres && K != 10) || (K == 10 && C.SelectionConseils));
  }
  bool ElevesParGroupe() const { return M && G == 1 && Kin({1, 2}); }
  // Keeps an item in the model but hidden; with the default activation it is disabled too.
  bool Jamais() const { return false; }
  bool DisciplinePrevision() const { return Visible("CmdAffecterUneDiscipline") && Kin({1, 2}); }
  bool HSMaxPrevision() const { return Visible("CmdAffecterHSMax") && Kin({1, 2}); }
  bool ModifierConseils() const {
    return M && K == 10 && (D("CONS", "CONS", "LISTE") || D("CONS", "CONS", "PLANNING") || D("CONS", "CONS", "GRILLE"));
  }
  bool GenererSallesActif() const { return S && Selectionnes(6) == 1 && E.SalleGeneratrice(); }
  bool RetablirGroupeActif() const { return S && E.SalleDansGroupeRetablissable(); }
  bool LibererSalleActif() const { return M && S; }
  bool Personnalisation() const {
    return (Res || (G == 1 && !Poids()) || G == 4 || G == 7 || G == 8) && !Kin({8, 9, 10, 11}) && !TZA("REPAR") &&
           !(G == 3 && Kin({1, 2, 3})) && !C.PlanningCours && !Alignement();
  }

  // --- Courses.
  bool SansCreation() const { return G != 4 && G != 17 && !RepartitionProf() && !GrilleSemaine(); }
  bool TitreCours() const { return M && (GrilleSemaine() || (Kin({4, 5}) && SansCreation())); }
  bool NouveauCours() const { return M && Kin({4, 5}) && SansCreation(); }
  // Several classes or groups selected together must be compatible for a common course: G = 3 with
  // 2 rows asks the state, while G = 3 with 1 row or G = 2 with 4 rows is accepted at once.
  bool NouveauCoursActif() const {
    return !((G == 3 || G == 5) && Selectionnes(G) > 1) || E.SelectionCompatiblePourCoursCommun();
  }
  bool EnGrilleOuRessource() const { return G == 7 || E.CoursExtraitsDansGrille() || (Res && CoursDeRessource()); }
  bool DupliquerCours() const { return M && (G == 7 || (Res && (CoursDeRessource() || Zoom())) || Planning()); }
  // Permission, extraction and locks are all required, and then a display from which the extracted
  // courses can be reached. The lock test refuses only when all the extracted courses are locked.
  bool DupliquerCoursActif() const {
    return M && E.DuplicationPermise() && X && !E.CoursExtraitsTousVerrouilles() && EnGrilleOuRessource();
  }
  bool TransformerCours() const { return M && ((G == 7 && !Planning()) || (Res && CoursDeRessource())); }
  bool TransformerCoursActif() const { return M && E.CoursExtraitsDistribuables(); }
  bool SupprimerCours() const {
    return M && ((Res && (Zoom() || CoursDeRessource())) || G == 7 || Planning() || ConseilsAffiches());
  }
  // Three separate routes. The permission and lock tests belong to the first; a planning window
  // needs just extracted courses, and councils a selected council.
  bool SupprimerCoursActif() const {
    return (E.SuppressionPermise() && (G == 7 || Zoom() || CoursDeRessource()) && X &&
            !E.CoursExtraitsTousVerrouilles()) ||
           (Planning() && X) || (K == 10 && C.SelectionConseils);
  }
  bool FicheCours() const { return M && (Zoom() || CoursDeRessource() || Planning() || GrilleSemaine() || G == 7); }
  bool FicheCoursActive() const { return E.FicheCoursActive(); }
  bool FicheCoursInactive() const { return !E.FicheCoursActive(); }
  bool Fusionner() const { return M && (G == 7 || (Res && (CoursDeRessource() || Zoom() || Planning()))); }
  // Merging takes at least two courses: 1 extracted gives false, 2 go on to the compatibility and
  // period tests.
  bool FusionnerActif() const {
    return M && E.NombreCoursExtraits() > 1 && E.CoursExtraitsFusionnables() && PeriodeCourantePermet();
  }
  bool ListeCours() const { return G == 7 && !Planning() && K != 10; }
  bool ListeCoursIncomplete() const { return !E.ListeCoursToutSelectionnee(); }
  // Open with 0 or 1 row selected in the list the grid goes with; from 2 rows on the command is
  // hidden. Genre 7 needs the zoom grid, while a resource genre also accepts the course window.
  bool SelectionnerCoursGrille() const {
    return (Res && (Zoom() || CoursDeRessource()) && Selectionnes(G) < 2) || (G == 7 && Zoom() && Selectionnes(7) < 2);
  }
  bool ModifierCours() const {
    return M && ((Res && (CoursDeRessource() || Zoom() || Planning())) || (G == 7 && TZA("COURS")) || Planning());
  }
  bool ContexteCoursM() const { return M && ContexteCours(); }
  // Extracted courses alone are not enough: they must go with the course genre, an open grid or
  // the course window of a resource.
  bool ExtraitsEnContexte() const {
    return ((G == 7 || E.CoursExtraitsDansGrille()) && X) || (Res && CoursDeRessource() && X);
  }
  bool AlternanceActif() const { return M && PeriodeCourantePermet() && ExtraitsEnContexte(); }
  bool ExportationMorVane() const { return F("GestionMorvane") && M && ContexteCours(); }
  bool ExportationMorVaneActif() const { return M && ExtraitsEnContexte(); }
  // Genre 7 is not a resource genre, so the final test removes just the planning window shown
  // while a resource list is current. A planning of the course genre stays accepted.
  bool ContexteModalite() const {
    return M && (G == 7 || Planning() || (Res && CoursDeRessource())) && !(Res && Planning());
  }
  bool Modalite() const { return F("GestionModalite") && ContexteModalite(); }
  bool CoEnseignement() const { return F("GestionCoEnseignement") && ContexteModalite(); }
  bool ModaliteActif() const { return M && PeriodePermet() && X && EnGrilleOuRessource(); }
  bool Duree() const { return M && (G == 7 || (Res && (CoursDeRessource() || Zoom())) || Planning() || K == 10); }
  // The two period tests apply whatever the source, so a closed current period disables the
  // command even with courses extracted or councils selected.
  bool DureeActif() const {
    return PeriodePermet() && NonCloturee() &&
           ((G == 7 && X) || E.CoursExtraitsDansGrille() || (Res && CoursDeRessource()) ||
            (K == 10 && C.SelectionConseils));
  }
  bool ContexteVerrousOuPlanning() const { return ContexteVerrous() || (M && Planning()); }
  bool PeriodeSiPossibleActif() const { return PeriodePermet() && NonCloturee() && ContexteVerrousOuPlanning() && X; }
  bool Domaines() const { return ContexteVerrousOuPlanning() && E.NombrePeriodes() > 1; }
  bool DomainesActif() const { return X && E.CoursExtraitsDansPlusieursPeriodes(); }
  bool ModifierDiscipline() const {
    return M && E.BaseAvecDisciplines() && (G == 7 || Planning()) && !(Res && Planning());
  }
  bool DisciplineCoursActif() const { return PeriodePermet() && ContexteCours() && X; }
  bool Site() const { return M && ContexteCours() && E.BaseAvecSites() && !CoursDeRessource(); }
  bool Libelle() const { return M && (G == 7 || Planning() || (Res && Zoom())); }
  bool LibelleActif() const { return PeriodePermet() && X && (G == 7 || E.CoursExtraitsDansGrille()); }
  bool ICSelection() const { return M && K != 10 && E.AvecRecreations(); }
  bool ICSelectionActif() const { return X && !E.RencontresExtraites() && PeriodePermet(); }
  bool ICExtraits() const { return M && !(Res && Zoom()) && !Planning() && E.AvecRecreations(); }
  bool ICExtraitsActif() const { return E.CoursExtraitAvecRecreation(); }
  bool ImpressionCours() const { return M && G == 7; }
  bool ModifierSession() const {
    return M && ((K == 10 && (Fiche("TFicheAffichageCoursGenantSession") || IndispoConseil() ||
                              D("CONS", "CONS", "PLANNING") || E.FenetreParticipantsCourante())) ||
                 C.OngletRencontresSession);
  }
  bool DureeRencontres() const { return M && C.OngletRencontresSession; }
  bool DureeRencontresActif() const { return Visible("CmdModifierSessionSelectionnee"); }
  // On the meeting session tab a base with 0 or 1 period leaves no other period to choose;
  // elsewhere a selected session is enough.
  bool PeriodeSessionActif() const {
    return SessionSelectionnee() && !(C.OngletRencontresSession && E.NombrePeriodes() <= 1);
  }
  bool NbMaxConseils() const { return M && !C.OngletRencontresSession; }
  bool AjouterConseil() const { return M && T("CONS", "CONS") && !D("CONS", "CONS", "CNASS"); }
  bool RepartitionProfM() const { return M && RepartitionProf(); }
  bool SelRegroupements() const { return E.SelectionRegroupementsRepartition(); }
  bool EnleverRessources() const { return M && (G == 7 || Planning()); }
  bool EnleverRessourcesActif() const { return PeriodePermet() && X; }
  bool Regroupement() const { return M && (G == 7 || Planning() || (Res && (CoursDeRessource() || Zoom()))); }
  // Naming applies to one course at a time: with 2 extracted the command is disabled before the
  // course itself is questioned.
  bool NommerActif() const { return X && E.NombreCoursExtraits() == 1 && E.CoursExtraitNommable(); }
  bool NomGroupeActif() const { return X && E.CoursExtraitRegroupementNomme(); }
  bool SupprimerNomGroupe() const { return M && Res && TZA("GROUPE"); }
  bool PermuterGroupes() const { return F("ManipGroupes") && NouveauCours(); }
  bool UnExtrait() const { return E.NombreCoursExtraits() == 1; }
  bool PreciserActif() const { return PeriodePermet() && E.CoursExtraitAPreciser(); }
  bool Repartition() const { return M && F("GestionRepartition") && G == 7; }
  bool Depersonnaliser() const { return Repartition() && !Planning(); }
  bool DepersonnaliserSelectionActif() const { return PeriodePermet() && E.CoursSelectionnePersonnalise(); }
  bool RepartirActif() const { return G == 7 && PeriodeCourantePermet(); }
  bool RepartirSelectionActif() const { return X && E.CoursSelectionnePersonnalise(); }
  bool GroupeMorvane() const { return Depersonnaliser() && F("GestionMorvane"); }
  // Forms a pair with TraitPersonnaliser below: G = 7 shows that one and the other genres this
  // one, so the two separators do not appear together.
  bool TraitPersonnaliserListes() const { return Visible("CmdFusionnerSelection") && G != 7; }
  bool TraitPersonnaliser() const { return Visible("CmdPersonnalisationDesListes") && G == 7; }
  bool AlignementM() const { return M && Alignement(); }
  // AlignerService and AlignementProfs split the alignment commands by AlignementParService, so
  // one of the two sets is offered at a time and neither in consultation.
  bool AlignerService() const { return AlignementM() && E.AlignementParService(); }
  bool AlignementProfs() const { return AlignementM() && !E.AlignementParService(); }
  bool AlignementNiveauActif() const { return E.AlignementsDuNiveau(); }

  // --- Conditions of the captions.
  bool Cours() const { return G == 7; }
  bool Conseils() const { return K == 10; }
  bool ExtractionOuRessource() const { return X || Res; }
  bool ProfsCourants() const { return G == 2; }
  bool OngletsSPC() const { return T("PREP", "SPC") || T("PRER", "SPC"); }
  bool OngletsClassesZA() const { return TZA("CLA"); }
  bool SallesCourantes() const { return G == 6; }
  bool ElevesCourants() const { return G == 4; }
  bool GroupesCourants() const { return G == 5; }
  bool MatieresCourantes() const { return G == 1; }
  bool ResponsablesCourants() const { return G == 17; }
  bool MEFCourants() const { return G == 8; }
};

using RE = TReglesEditer;
constexpr auto EditerSeule = TActivationEditer::Seule;
constexpr auto EditerSansActivation = TActivationEditer::Aucune;

// Meetings.
constexpr TRegleEditer ReglesRencontresEditer[] = {
    {"CmdModifierSalleProfRencontre", &RE::SalleProfRencontre, &RE::ProfsSelectionnes},
    {"TitreRencontreEditer", &RE::TitreRencontre},
    {"CmdMAJRencontreSession", &RE::MAJRencontreSession, &RE::SessionRencontreSelectionnee},
    {"CmdAjoutClasseRencontre", &RE::AjoutClasseRencontre, &RE::SessionRencontreSelectionnee},
    {"CmdCreerNouvelleRencontre", &RE::NouvelleRencontre, &RE::SelCourante},
    {"CmdSupprimerSelectionPourRencontre", &RE::SupprimerRencontre, &RE::SupprimerRencontreActif},
    {"CmdSelectionnerRencontres", &RE::SelectionnerRencontres},
    {"CmdModifierRencontre", &RE::ModifierRencontre, &RE::ModifierRencontreActif},
};
// Applied after the table above, whose last row computes the item copied here.
constexpr TRegleCommeEditer ReglesRencontresCommeEditer[] = {
    {"CmdModifierMatiereRencontre", "CmdModifierRencontre"},
    {"CmdModifierDureeRencontre", "CmdModifierRencontre"},
};
// Kept out of the first table and applied after it, because both predicates read
// CmdModifierRencontre back from the model.
constexpr TRegleEditer ReglesPrioriteRencontreEditer[] = {
    {"CmdModifierPrioriteRencontre", &RE::PrioriteRencontre, &RE::PrioriteRencontreActif},
};

// Councils.
constexpr TRegleEditer ReglesConseilsEditer[] = {
    {"TitreSessionEditer", &RE::TitreSession, nullptr, EditerSansActivation},
    {"TitreConseilEditer", &RE::TitreConseil, nullptr, EditerSansActivation},
    {"TitreParticipantEditer", &RE::TitreParticipant, nullptr, EditerSansActivation},
};
// The commands on a participant list of a council tab: the tab, the genre of its list, and
// whether the council unavailability display must be current.
struct TRegleParticipantsEditer {
  const char* Nom;
  const char* Onglet;
  // Passed to the two participant list queries; it is not compared with the genre of the current
  // display.
  std::uint8_t Genre;
  // True limits the command to the unavailability windows; false offers it in any display of the
  // tab, provided its participant list exists.
  bool Indisponibilites;
};
constexpr TRegleParticipantsEditer ReglesParticipantsEditer[] = {
    {"CmdRecupIndisposZoK", "PROF", 2, true},
    {"CmdRecupIndisposZOKPourEleves", "ELEVE", 4, true},
    {"CmdSupprimerLesProfesseursConseils", "PROF", 2, false},
    {"CmdSupprimerLesPersonnelsConseils", "PERSONNEL", 18, false},
    {"CmdSupprimerLesElevesConseils", "ELEVE", 4, false},
    {"CmdSupprimerResponsablesConseil", "RESP", 17, false},
};

// Resources, up to the deletion of the selection.
constexpr TRegleEditer ReglesRessourcesEditer[] = {
    {"TitreRessourcesEditer", &RE::TitreRessources, nullptr, EditerSansActivation},
    {"TitreRessourcesEditer2", &RE::TitreRessources2, nullptr, EditerSansActivation},
    {"CmdReinitialiserContraintesMatieres", &RE::ReinitialiserContraintes, nullptr, EditerSansActivation},
    {"CmdGrilleStandard", &RE::GrilleStandard, nullptr, EditerSansActivation},
    {"CmdSupprimerSelection", &RE::SupprimerSelection, &RE::SupprimerSelectionActif, EditerSeule},
    {"CmdRetablirLiensParDefaut", &RE::LiensParDefaut, &RE::LiensParDefautActif, EditerSeule},
    {"CmdSupprimerElevesDesParties", &RE::ElevesDesParties, &RE::P, EditerSeule},
    {"CmdRemplirGroupes", &RE::RemplirGroupes, &RE::Gp},
    {"CmdToutSelectionner", &RE::ToutSelectionner, &RE::ListeIncomplete, EditerSeule},
    {"CmdModifierRessourcesSelectionnees", &RE::ModifierRessources, nullptr, EditerSansActivation},
    {"CmdModifierNombreSalle", &RE::NombreSalle, &RE::NombreSalleActif, EditerSeule},
    {"CmdModifierCapaciteSalle", &RE::NombreSalle, &RE::SelCourante, EditerSeule},
    {"CmdModifierSiteSalle", &RE::SiteSalle, &RE::SelCourante, EditerSeule},
    {"CmdAffecterRenseignement", &RE::Renseignement, &RE::SelCourante},
    {"CmdAffecterCivilite", &RE::Civilite, &RE::SelCourante},
    {"CmdAffecterFamille", &RE::Famille, &RE::SelCourante},
    {"CmdAffecterlesdemipensions", &RE::DemiPensions, &RE::SelCourante},
    {"CmdInitialiserDestinatairesCourriersPourResp", &RE::DestinatairesResp, &RE::SelCourante},
    {"CmdAffecterAbreviation", &RE::Abreviation, &RE::UnProfSelectionne},
    {"CmdAffecterNiveau", &RE::Niveau, &RE::NiveauActif, EditerSeule},
    {"CmdAffecterEffectif", &RE::Effectif, &RE::EffectifActif, EditerSeule},
    {"CmdModifierEffectifParClasseMEF", &RE::EffectifParClasseMEF, &RE::SelMEF},
    {"CmdModifierStatutRemplacant", &RE::StatutRemplacant, &RE::SelCourante},
    {"CmdSupprimerAbsenceProfesseur", &RE::AbsenceProfesseur, &RE::SelCourante},
    {"CmdModifierStatut", &RE::Statut, &RE::SelCourante},
    {"CmdModifierCodeGrade", &RE::Grade, &RE::SelCourante},
    {"CmdModifierDateGrade", &RE::Grade, &RE::SelCourante},
    {"CmdModifierEchelonGrade", &RE::Grade, &RE::SelCourante},
    {"CmdModifierModaliteAffectation", &RE::Grade, &RE::SelCourante},
    {"CmdModifierDateAffectation", &RE::Grade, &RE::SelCourante},
    {"CmdModifierModaliteService", &RE::Grade, &RE::SelCourante},
    {"CmdModifierDateInspection", &RE::Grade, &RE::SelCourante},
    {"CmdModifierFonction", &RE::Grade, &RE::SelCourante},
    {"CmdModifierNatureSupport", &RE::Grade, &RE::SelCourante},
    {"CmdModifierSupport", &RE::Grade, &RE::SelCourante},
};
// Separate from the resource table because it copies a row computed there, with its activation.
constexpr TRegleCommeEditer ReglesEchelonEditer[] = {{"CmdModifierDateEchelon", "CmdModifierEchelonGrade"}};
constexpr TRegleEditer ReglesRessources2Editer[] = {
    {"CmdAffecterProfPrincipal", &RE::ProfPrincipal, &RE::ProfPrincipalActif},
    {"CmdAffecterApportSelection", &RE::Statut, &RE::SelCourante},
    {"CmdAffecterAHE", &RE::AHE, &RE::SelCourante},
    {"CmdAffecterHD", &RE::HD, &RE::SelCourante},
    {"CmdAffecterUneDiscipline", &RE::Discipline, &RE::SelCourante},
    {"CmdAffecterPoidsPedagogique", &RE::PoidsPedagogique, &RE::SelMatieres},
    {"CmdAffecterHSMax", &RE::HSMax, &RE::SelCourante},
    {"CmdAffecterMaxHeures", &RE::MaxHeures, &RE::ProfsOuClasse},
    {"CmdAffecterJoursEcourtesGarantis", &RE::MaxHeures, &RE::ProfsOuClasse},
    {"CmdAffecterEtablissement", &RE::Etablissement, &RE::ClasseSelectionnee},
    {"CmdGarantirJoursLibres", &RE::JoursLibres, &RE::SelCourante},
    {"CmdMaximumDemiJTravail", &RE::DemiJTravail, &RE::DemiJTravailActif},
};
constexpr TRegleCommeEditer ReglesDemiJourneeEditer[] = {{"CmdDemiJournee", "CmdMaximumDemiJTravail"}};
constexpr TRegleEditer ReglesRessources3Editer[] = {
    {"CmdAffecterMEF", &RE::MEF, &RE::MEFActif, EditerSeule},
    {"CmdModifierClasse", &RE::ModifierClasse, &RE::SelCourante},
    {"CmdModifierRegime", &RE::Regime, &RE::SelCourante},
    {"CmdModifierRegimeSortie", &RE::Regime, &RE::SelCourante},
    {"CmdModifiercalendrierClasses", &RE::Calendrier, &RE::CalendrierActif},
    {"CmdModifierMatierePref", &RE::MatierePref, nullptr, EditerSansActivation},
    {"CmdAffecterPPClasses", &RE::PPClasses, &RE::UnSelectionne},
    {"CmdModifierMDPInternet", &RE::Logins},
    {"CmdMofierLogin", &RE::Logins},
    {"CmdAffecterCouleur", &RE::Couleur, &RE::CouleurActif, EditerSeule},
    {"CmdModifierElevesParGroupeMatiere", &RE::ElevesParGroupe, &RE::SelMatieres},
    {"CmdModifierStatutRemplacant2", &RE::Jamais},
    {"CmdAffecterUneDiscipline2", &RE::DisciplinePrevision, nullptr, EditerSansActivation},
    {"CmdAffecterHSMax2", &RE::HSMaxPrevision, nullptr, EditerSansActivation},
    {"CmdModifierConseilsSelectionnes", &RE::ModifierConseils, nullptr, EditerSansActivation},
    {"CmdModifierDuree2", &RE::ModifierConseils, &RE::SelConseils},
    {"CmdModifierDateCloture", &RE::ModifierConseils, &RE::SelConseils},
    {"CmdModifierCouleur", &RE::ModifierConseils, &RE::SelConseils},
    {"CmdGenererSalles", &RE::SallesZA, &RE::GenererSallesActif},
    {"CmdRetablirGroupe", &RE::SallesZA, &RE::RetablirGroupeActif},
    {"CmdLibererSelectionSalle", &RE::SallesZA, &RE::LibererSalleActif, EditerSeule},
    {"CmdPersonnalisationDesListes", &RE::Personnalisation, nullptr, EditerSansActivation},
};
constexpr TRegleCommeEditer ReglesPrevisionCommeEditer[] = {
    {"CmdAffecterUneDiscipline2", "CmdAffecterUneDiscipline", false},
    {"CmdAffecterHSMax2", "CmdAffecterHSMax", false},
};

// Courses, sessions, distribution and alignment.
constexpr TRegleEditer ReglesCoursEditer[] = {
    {"TitreCoursEditer", &RE::TitreCours, nullptr, EditerSansActivation},
    {"CmdNouveauCours", &RE::NouveauCours, &RE::NouveauCoursActif},
    {"CmdDupliquerCours", &RE::DupliquerCours, &RE::DupliquerCoursActif, EditerSeule},
    {"CmdTransformerCours", &RE::TransformerCours, &RE::TransformerCoursActif, EditerSeule},
    {"CmdSuprimerCours", &RE::SupprimerCours, &RE::SupprimerCoursActif, EditerSeule},
    {"CmdDesactiverFicheCours", &RE::FicheCours, &RE::FicheCoursActive, EditerSeule},
    {"CmdActiverFicheCours", &RE::FicheCours, &RE::FicheCoursInactive, EditerSeule},
    {"CmdFusionnerSelection", &RE::Fusionner, &RE::FusionnerActif, EditerSeule},
    {"cmdToutslectionnerlistecours", &RE::ListeCours, &RE::ListeCoursIncomplete, EditerSeule},
    {"cmdToutSelectionnerCours", &RE::SelectionnerCoursGrille, nullptr, EditerSansActivation},
    {"CmdModifierCoursSelectionnes", &RE::ModifierCours, nullptr, EditerSansActivation},
    {"CmdModifierAlternance", &RE::ContexteCours, &RE::AlternanceActif, EditerSeule},
    {"CmdModifierPonderation", &RE::ContexteCoursM, &RE::AlternanceActif, EditerSeule},
    {"CmdModifierStatusExportationMorVane", &RE::ExportationMorVane, &RE::ExportationMorVaneActif, EditerSeule},
    {"CmdModifierModalite", &RE::Modalite, &RE::ModaliteActif, EditerSeule},
    {"CmdAffecterCoEnseignement", &RE::CoEnseignement, &RE::ModaliteActif, EditerSeule},
    {"CmdDesaffecterCoEnseignement", &RE::CoEnseignement, &RE::ModaliteActif, EditerSeule},
    {"CmdModifierDuree", &RE::Duree, &RE::DureeActif, EditerSeule},
    {"CmdModifierPeriodeSiPossible", &RE::ContexteVerrousOuPlanning, &RE::PeriodeSiPossibleActif, EditerSeule},
    {"CmdModifierDomainesSiPossible", &RE::Domaines, &RE::DomainesActif, EditerSeule},
    {"CmdModifierDiscipline", &RE::ModifierDiscipline, &RE::DisciplineCoursActif, EditerSeule},
    {"CmdModifierSite", &RE::Site, &RE::DisciplineCoursActif, EditerSeule},
    {"CmdModifierLibelleCours", &RE::Libelle, &RE::LibelleActif, EditerSeule},
    {"CmdActiverICSelection", &RE::ICSelection, &RE::ICSelectionActif, EditerSeule},
    {"CmdDeactiverICSelection", &RE::ICSelection, &RE::ICSelectionActif, EditerSeule},
    {"CmdActiverICExtraits", &RE::ICExtraits, &RE::ICExtraitsActif},
    {"CmdDeactiverICExtraits", &RE::ICExtraits, &RE::ICExtraitsActif},
    {"CmdImprimerMonoBloc", &RE::ImpressionCours, &RE::Extraits},
    {"CmdImprimerSeances", &RE::ImpressionCours, &RE::Extraits},
    {"CmdImpressionSeancesProfs", &RE::ImpressionCours, &RE::Extraits},
    {"CmdModifierSessionSelectionnee", &RE::ModifierSession, nullptr, EditerSansActivation},
    {"CmdModifierDebutSession", &RE::Modifiable, &RE::SelSession},
    {"CmdModifierDureeSession", &RE::Modifiable, &RE::SelSession},
    {"CmdModifierDureeRencontres", &RE::DureeRencontres, &RE::DureeRencontresActif, EditerSeule},
    {"CmdModifierPeriodeSession", &RE::Modifiable, &RE::PeriodeSessionActif},
    {"CmdModifierNbMaxConseils", &RE::NbMaxConseils, &RE::SelSession},
    {"CmdAjouterConseil", &RE::AjouterConseil, &RE::SelSession, EditerSeule},
    {"CmdDupliquerSession", &RE::AjouterConseil, &RE::SelSession, EditerSeule},
    {"CmdModifierProfesseurSouhaite", &RE::RepartitionProfM, &RE::SelRegroupements, EditerSeule},
    {"CmdModifierProfesseurPropose", &RE::RepartitionProfM, &RE::SelRegroupements, EditerSeule},
    {"CmdVerouillerProfs", &RE::RepartitionProfM, &RE::SelRegroupements, EditerSeule},
    {"CmdAffecterDisciplineRepart", &RE::RepartitionProfM, &RE::SelRegroupements, EditerSeule},
    {"TraitSeparationRepartition2", &RE::RepartitionProfM},
    {"CmdMettreLesProfesseursDesCoursDansSouhaites", &RE::RepartitionProfM},
    {"CmdEnleverLesProfesseursSouhaites", &RE::RepartitionProfM},
    {"TraitSeparationRepartition3", &RE::RepartitionProfM},
    {"TitreEditerEnseignements", &RE::RepartitionProfM},
    {"TraitSeparationRepartition1", &RE::RepartitionProfM},
    {"cmdEnleverlesSallesDesCours", &RE::EnleverRessources, &RE::EnleverRessourcesActif},
    {"cmdEnleverLesProfsDesCours", &RE::EnleverRessources, &RE::EnleverRessourcesActif},
    {"cmdEnleverLesClassesDesCours", &RE::EnleverRessources, &RE::EnleverRessourcesActif},
    {"cmdEnleverLesPartiesDesCours", &RE::EnleverRessources, &RE::EnleverRessourcesActif},
    {"CmdNommerRegroupement", &RE::Regroupement, &RE::NommerActif, EditerSeule},
    {"CmdModifierNomGroupe", &RE::Regroupement, &RE::NomGroupeActif, EditerSeule},
    {"CmdSupprimerNomGroupe", &RE::SupprimerNomGroupe, &RE::SelCourante},
    {"CmdPermuterGroupes", &RE::PermuterGroupes, &RE::UnExtrait, EditerSeule},
    {"CmdPreciserParProfesseur", &RE::ContexteVerrousOuPlanning, &RE::PreciserActif},
    {"CmdDepersonnaliserLeCours", &RE::Depersonnaliser, nullptr, EditerSansActivation},
    {"CmdDepersonnaliserSelection", &RE::Depersonnaliser, &RE::DepersonnaliserSelectionActif, EditerSeule},
    {"CmdDepersonnaliserExtraction", &RE::Depersonnaliser, &RE::NonCloturee, EditerSeule},
    {"CmdRepartirParProfesseur", &RE::Repartition, &RE::RepartirActif},
    {"cmdRepartirSelection", &RE::Repartition, &RE::RepartirSelectionActif, EditerSeule},
    {"CmdGenererGroupeMorvane", &RE::GroupeMorvane, nullptr, EditerSansActivation},
};
// Ties separators to the command they go with, so that none is left behind when the command is
// hidden; the first row copies a real command, activation included. The sources are spread over
// several tables, so this one is applied after all of them.
constexpr TRegleCommeEditer ReglesCoursCommeEditer[] = {
    {"cmdRepartirExtraction", "CmdRepartirParProfesseur"},
    {"TraitRencontreEditer1", "CmdSupprimerSelectionPourRencontre", false},
    {"TraitSupprimerSelection", "CmdSupprimerSelection", false},
    {"TraitGenererSalles", "CmdGenererSalles", false},
    {"TraitSupprimerNomGroupe", "CmdSupprimerNomGroupe", false},
    {"TraitPreciserCours", "CmdPreciserParProfesseur", false},
};
// Applied after the resource and course tables: TraitPersonnaliser reads
// CmdPersonnalisationDesListes and TraitPersonnaliserListes reads CmdFusionnerSelection, both
// written there. The last row is a command, the one here that also sets Enabled.
constexpr TRegleEditer ReglesTraitsEditer[] = {
    {"TraitPersonnaliserListes", &RE::TraitPersonnaliserListes, nullptr, EditerSansActivation},
    {"TraitEnleverSalles", &RE::ContexteCours, nullptr, EditerSansActivation},
    {"TraitEditerGroupes", &RE::ContexteCours, nullptr, EditerSansActivation},
    {"TraitPersonnaliser", &RE::TraitPersonnaliser, nullptr, EditerSansActivation},
    {"TitreEditerALignement", &RE::Alignement, nullptr, EditerSansActivation},
    {"TraitAlignement", &RE::Alignement, nullptr, EditerSansActivation},
    {"TraitAlignementAvantCreer", &RE::Alignement, nullptr, EditerSansActivation},
    {"TraitAlignementAvantTrier", &RE::Alignement, nullptr, EditerSansActivation},
    {"CmdSupprimerAlignementNiveau", &RE::AlignementM, &RE::AlignementNiveauActif, EditerSeule},
};

// The alignment commands: shown by their predicate, enabled as the alignment display says.
struct TRegleAlignementEditer {
  // Also the key given to AlignementCommandeActive, so renaming an item here changes that question
  // too.
  const char* Nom;
  TPredicatEditer Montre;
};
constexpr TRegleAlignementEditer ReglesAlignementEditer[] = {
    {"CmdSupprimerAlignement", &RE::AlignementM},
    {"CmdAlignementCreerCours", &RE::AlignementM},
    {"CmdAlignementTrierMatiere", &RE::AlignementM},
    {"CmdAlignerService", &RE::AlignerService},
    {"CmdAlignementAffecterProfesseur", &RE::AlignementProfs},
    {"CmdAlignementSupprimerProfesseur", &RE::AlignementProfs},
};
// Applied after the loop over the alignment commands, which sets both sources.
constexpr TRegleCommeEditer ReglesAlignementCommeEditer[] = {
    {"CmdAlignementSupprimerProfesseurSel", "CmdAlignementSupprimerProfesseur"},
    {"CmdAlignementCreerCoursNiveau", "CmdAlignementCreerCours"},
};

// The distribution commands enabled as the buttons of the distribution display.
struct TRegleBoutonEditer {
  const char* Nom;
  // Name of the button handed to BoutonRepartitionActif. The item takes the button's state even
  // when it is hidden.
  const char* Bouton;
};
constexpr TRegleBoutonEditer ReglesBoutonsRepartitionEditer[] = {
    {"CmdRegrouperPourUnProf", "BtnRegrouperPour1Prof"},
    {"CmdRepartirSurPlusieursProfs", "BtnRepartirSurPlusieursProfs"},
    {"CmdEnleverDuRegroupement", "BtnEnleverduregroupement"},
    {"CmdLancerSimulationRepartition", "BtnLancerAffectation"},
    {"CmdAffecterProfsProposesAuxCours", "BtnValiderAffectation"},
};

// The course captions: a key, and what follows it when the weeks shown are one period.
enum class TSuffixePeriodeEditer : std::uint8_t { Aucun, Long, Court };
struct TCleCoursEditer {
  const char* Cle;
  // Long unless a row says otherwise, so a caption that must not carry the period has to ask for
  // it with EditerSansPeriode.
  TSuffixePeriodeEditer Suffixe = TSuffixePeriodeEditer::Long;
};
struct TLegendeCoursEditer {
  const char* Nom;
  TCleCoursEditer Si;
  TPredicatEditer Condition = nullptr;  // nil: always `Si`
  // Read when Condition is given and false. The default key is null and would go straight to the
  // caption call, so a row with a condition has to fill it.
  TCleCoursEditer Sinon = {nullptr};
};
constexpr auto EditerSansPeriode = TSuffixePeriodeEditer::Aucun;
constexpr auto EditerCourt = TSuffixePeriodeEditer::Court;

// The two sides of a condition have their own suffix: CmdDupliquerCours can carry the period with
// genre 7 and leaves it out with the other genres.
constexpr TLegendeCoursEditer LegendesCoursEditer[] = {
    {"CmdDupliquerCours", {"FicMenusMenuDupliquer"}, &RE::Cours, {"FicMenusMenuDupliquerLesCours", EditerSansPeriode}},
    {"CmdNouveauCours", {"FicMenusMenuNouveauCours", EditerSansPeriode}},
    {"CmdFusionnerSelection", {"FicMenusMenuFusionnerSelection", EditerSansPeriode}},
    {"CmdTransformerCours", {"FicMenusMenuDistribuer"}},
    {"CmdModifierCoursSelectionnes",
     {"FicMenusModifierCoursSelectionnes"},
     &RE::ExtractionOuRessource,
     {"FicMenusModifierCoursExtraits"}},
    {"CmdSuprimerCours",
     {"FicMenusSupprimerConseilsSel", EditerSansPeriode},
     &RE::Conseils,
     {"FicMenusSuprimerCoursSelectionnes"}},
    {"cmdEnleverlesSallesDesCours", {"FicMenusEnleverSallesCrsselectionnes"}},
    {"cmdEnleverLesProfsDesCours", {"FicMenusEnleverProfsCrsselectionnes"}},
    {"cmdEnleverLesClassesDesCours", {"FicMenusEnleverClassesCrsselectionnes"}},
    {"cmdEnleverLesPartiesDesCours", {"FicMenusEnleverPartiesCrsSelectionnes"}},
    {"CmdPreciserParProfesseur",
     {"FicMenusMenuPreciserProfesseur"},
     &RE::Cours,
     {"FicMenusMenuPreciserProfesseurLesCours"}},
    {"CmdDepersonnaliserLeCours", {"FicMenusDepersonnaliserCours"}},
    {"CmdModifierDuree", {"FicMenusMenuModifierDureeSipossible"}},
    {"CmdModifierPeriodeSiPossible", {"FicMenusMenuModifierFrequenceSiPossible"}},
    {"CmdModifierSite", {"FicMenusModifierSite", EditerCourt}},
    {"CmdModifierDiscipline", {"FicMenusModifierDiscipline", EditerCourt}},
    {"CmdModifierAlternance", {"FicMenusMenuModifierAlternance", EditerCourt}},
    {"CmdModifierModalite", {"FicMenusCmdModifierModalite", EditerCourt}},
    {"CmdModifierPonderation", {"FicMenusMenuModifierLaPonderation", EditerCourt}},
    {"CmdModifierLibelleCours", {"FicMenusCmdModifierLibelle", EditerCourt}},
    {"CmdNouveauDiagnosticBase", {"FicMenusMenuLancerAnalyseurContraintes", EditerCourt}},
};

// A caption chosen among keys by the first condition that holds (the last row has none).
struct TLegendeSelonEditer {
  // Called without a null test, so a row needs one; a default caption would take a predicate that
  // returns true, placed first.
  TPredicatEditer Condition;
  const char* Cle;
};

// The captions of the deletion of the selection; the last row that holds wins.
constexpr TLegendeSelonEditer LegendesSupprimerSelectionEditer[] = {
    {&RE::ProfsCourants, "FicMenusSupprimerProfesseurs"},
    {&RE::OngletsSPC, "FicMenusSupprimerclasses"},
    {&RE::OngletsClassesZA, "FicMenusSupprimerclassesetparties"},
    {&RE::SallesCourantes, "FicMenusSupprimerSalles"},
    {&RE::ElevesCourants, "FicMenusSupprimerEleves"},
    {&RE::GroupesCourants, "FicMenusSupprimerGroupes"},
    {&RE::MatieresCourantes, "FicMenusSupprimerMatieres"},
    {&RE::ResponsablesCourants, "FicMenusSupprimerResponsables"},
    {&RE::ClassePrev, "FicMenusSupprimerClassesPrev"},
    {&RE::MEFCourants, "FicMenusSupprimerMEF"},
    {&RE::Conseils, "FicMenusSupprimerSession"},
};

}  // namespace

namespace {

// A caption key by the genre of the current display.
struct TCleGenreEditer {
  std::uint8_t Genre;
  const char* Cle;
};
// Returns null for a genre without a row, and the callers rely on it: editerLegende then keeps the
// present caption, and the personalisation command falls back to the caption of the courses.
const char* editerCleDuGenre(std::span<const TCleGenreEditer> cles, std::uint8_t genre) {
  for (const TCleGenreEditer& c : cles)
    if (c.Genre == genre) return c.Cle;
  return nullptr;
}

// Genres 1, 4 and 8 have no row because MettreAJourMenuEditer chooses their titles before it turns
// to this table.
constexpr TCleGenreEditer TitresRessourcesEditer[] = {
    {2, "WinMenusTitreProfesseursEditer"},
    {5, "WinMenusTitreGroupesEditer"},
    {3, "WinMenusTitreClassesEditer"},
    {6, "WinMenusTitreSallesEditer"},
};
constexpr TCleGenreEditer LegendesModifierRessourcesEditer[] = {
    {8, "WinMenusModifierRessourceMEF"},         {1, "WinMenusModifierRessourceMatieres"},
    {2, "WinMenusModifierRessourceProfesseurs"}, {3, "WinMenusModifierRessourceClasses"},
    {4, "WinMenusModifierRessourceEleves"},      {5, "WinMenusModifierRessourceGroupes"},
    {6, "WinMenusModifierRessourceSalles"},      {17, "WinMenusModifierRessourcesResponsables"},
};
// Genre 7 has no row, which sends the courses to the fallback caption and to the last place in the
// menu.
constexpr TCleGenreEditer LegendesPersonnalisationEditer[] = {
    {1, "WinMenusPersonnaliserListeMatieres"}, {8, "WinMenusPersonnaliserListeMEF"},
    {4, "WinMenusPersonnaliserListeEleve"},    {2, "WinMenusPersonnaliserListeProfesseurs"},
    {5, "WinMenusPersonnaliserListeGroupes"},  {3, "WinMenusPersonnaliserListeClasses"},
    {6, "WinMenusPersonnaliserListeSalles"},
};

// A null key leaves the caption as it is, which spares the callers a test for genres without a
// row.
void editerLegende(TModeleMenus& m, std::string_view nom, const char* cle) {
  if (cle) reglesLegende(m, nom, cle);
}

// The item placed `rang` places before `repere` (the items counted without it).
void editerPlacerAvant(TModeleMenus& m, std::string_view nom, std::string_view repere, std::size_t rang) {
  // A copy, since the item is taken out of the list to count the places without it; the model's
  // own order is changed by Deplacer alone.
  std::vector<std::string> autres = m.Item(m.Item(nom).Parent).Enfants;
  // Without this the item's present place would shift the count, and a second update could move it
  // again.
  std::erase(autres, std::string(nom));
  const auto it = std::find(autres.begin(), autres.end(), repere);
  // A reference item that is not in the same submenu leaves the order untouched.
  if (it == autres.end()) return;
  const std::size_t i = static_cast<std::size_t>(it - autres.begin());
  // With A, B, C, T, the reference T at index 3 and rang 2, the item goes before B. When there are
  // fewer places, as with T at index 1, it goes first, which also keeps the unsigned subtraction
  // from wrapping.
  m.Deplacer(nom, autres[i >= rang ? i - rang : 0]);
}

void editerPlacerDernier(TModeleMenus& m, std::string_view nom) {
  const std::vector<std::string>& freres = m.Item(m.Item(nom).Parent).Enfants;
  // An item already in last place is not moved relative to itself. The list holds at least the
  // item, so back() has something to return.
  if (freres.back() != nom) m.Deplacer(nom, freres.back(), true);
}

}  // namespace

// Applies the tables in the order of their dependencies and, between them, the moves, captions and
// states that a row cannot express. Sub-items come before the ActifSelonEnfants of their submenu,
// and copies after their source; a new rule has to keep to that order.
void TContexteMiseAJourMenus::MettreAJourMenuEditer(TModeleMenus& m) {
  const TReglesEditer r(*this, Etat, m);

  // Meetings.
  r.Appliquer(ReglesRencontresEditer);
  r.Appliquer(ReglesRencontresCommeEditer);
  r.Appliquer(ReglesPrioriteRencontreEditer);

  // Councils.
  r.Appliquer(ReglesConseilsEditer);
  // Asked once before the loop, since the answer is the same for all the rows.
  const bool indispo = r.IndispoConseil();
  for (const TRegleParticipantsEditer& p : ReglesParticipantsEditer) {
    TElementMenu& e = m.Item(p.Nom);
    e.Visible =
        r.M && r.T("CONS", p.Onglet) && (!p.Indisponibilites || indispo) && Etat.ListeParticipantsExiste(p.Genre);
    // Set whatever the visibility, from the list of the row's own genre.
    e.Enabled = Etat.ListeParticipantsAvecSelection(p.Genre);
  }

  // Resources.
  r.Appliquer(ReglesRessourcesEditer);
  const char* titre = nullptr;
  // The first match wins. The forecast classes are tested before the table, so that genre 3 takes
  // the forecast title on that tab. If nothing matches, titre stays null and the caption is kept.
  if (G == 1)
    titre = r.DZA("MAT", "POIDS") ? "WinMenusTitreClassesEditer" : "WinMenusTitreMatieresEditer";
  else if (G == 8)
    titre = "WinMenusTitreMEFEditer";
  else if (G == 2 && OngletRencontresProf)
    titre = "WinMenusTitreProfesseursEditer";
  else if (G == 4)
    titre = OngletRencontresEleve ? "WinMenusTitreParentsElevesEditer" : "WinMenusTitreElevesEditer";
  else if (r.ClassePrev())
    titre = "WinMenusTitreClassesPrevEditer";
  else
    titre = editerCleDuGenre(TitresRessourcesEditer, G);
  editerLegende(m, "TitreRessourcesEditer", titre);
  reglesLegende(m, "TitreRessourcesEditer2", "WinMenusTitreMatieresEditer");
  m.Item("CmdRessourcesConvoquees").Enabled = r.RessourcesConvoqueesActif();
  // The place depends on the kind, so the move is redone at each update; otherwise the command
  // would stay among the council items once they are left. The last argument places it after the
  // reference item, not before.
  m.Deplacer("CmdSupprimerSelection", K == 10 ? "CmdDupliquerSession" : "CmdModifierRessourcesSelectionnees", true);
  reglesLegende(
      m, "CmdRetablirLiensParDefaut",
      Etat.BaseAvecLiensFacultatifs() ? "WinMenusSupprimerLiensFacultatifs" : "WinMenusRetablirLiensParDefaut");
  // Outside councils this move has the same reference as the one above. The later move lands
  // nearest to the reference, so this command ends up before the deletion; swapping the two calls
  // would swap them in the menu.
  m.Deplacer("CmdRetablirLiensParDefaut", "CmdModifierRessourcesSelectionnees", true);
  reglesLegende(m, "CmdSupprimerElevesDesParties", "WinMenusSupprimerElevesDesParties");
  // In councils the command goes just before the council modifications; otherwise it returns to
  // its place under the resource title.
  if (K == 10)
    m.Deplacer("CmdToutSelectionner", "CmdModifierConseilsSelectionnes");
  else
    m.Deplacer("CmdToutSelectionner", "TitreRessourcesEditer", true);
  // MEF (genre 8) keeps its own caption even on the forecast class tab. For a genre without a row
  // the key is null and the caption does not change.
  editerLegende(m, "CmdModifierRessourcesSelectionnees",
                r.ClassePrev() && G != 8 ? "WinMenusModifierRessourceClassePrev"
                                         : editerCleDuGenre(LegendesModifierRessourcesEditer, G));
  r.Appliquer(ReglesEchelonEditer);
  r.Appliquer(ReglesRessources2Editer);
  r.Appliquer(ReglesDemiJourneeEditer);
  r.Appliquer(ReglesRessources3Editer);
  m.Item("CmdModifierMatierePref").Enabled = m.Item("CmdAffecterCivilite").Enabled;
  // The five login actions are refreshed when one of the two entries is shown; with both hidden
  // they keep their earlier Enabled.
  if (m.Item("CmdMofierLogin").Visible || m.Item("CmdModifierMDPInternet").Visible)
    for (std::string_view n : {"CmdAffecterLoginNom", "CmdAffecterLoginNomPrenom", "CmdAffecterLoginAleatoire",
                               "CmdModifierMDPIdentique", "CmdModifierMDPAleatoire"})
      m.Item(n).Enabled = SelectionGenreCourant;
  r.Appliquer(ReglesPrevisionCommeEditer);
  // The row of this submenu left Enabled alone, so it is decided here, once the three commands
  // named have been computed.
  r.ActifSelonEnfants("CmdModifierConseilsSelectionnes",
                      {"CmdModifierDuree2", "CmdModifierDateCloture", "CmdModifierCouleur"});
  m.Deplacer("CmdPersonnalisationDesListes", "TraitPersonnaliserListes", true);
  const char* personnaliser = editerCleDuGenre(LegendesPersonnalisationEditer, G);
  // A genre with a row keeps the place given just above, after the separator of the lists.
  if (personnaliser) {
    reglesLegende(m, "CmdPersonnalisationDesListes", personnaliser);
  } else {
    reglesLegende(m, "CmdPersonnalisationDesListes", "WinMenusPersonnaliserListeCours");
    // Replaces the move made above: without a list caption the command belongs at the end of the
    // menu. An update that finds another genre brings it back after the separator.
    editerPlacerDernier(m, "CmdPersonnalisationDesListes");
  }

  // Courses, sessions, distribution and alignment.
  r.Appliquer(ReglesCoursEditer);
  // Follows the kind like the deletion of the selection: after the council modifications in
  // councils, after the course modifications elsewhere.
  m.Deplacer("CmdSuprimerCours", K == 10 ? "CmdModifierConseilsSelectionnes" : "CmdModifierCoursSelectionnes", true);
  // The select-all of the grid goes first, so that the places stay the same from one pass to
  // the next.
  m.Deplacer("cmdToutSelectionnerCours", "TraitLibelleCours");
  // With genre 7 the select-all of the list goes two places before the separator, the one of the
  // grid, moved just before, taking the nearest place. With the other genres it goes after the
  // separator.
  if (G == 7)
    editerPlacerAvant(m, "cmdToutslectionnerlistecours", "TraitLibelleCours", 2);
  else
    m.Deplacer("cmdToutslectionnerlistecours", "TraitLibelleCours", true);
  {
    const std::vector<std::string>& freres = m.Item("Editer1").Enfants;
    const auto it = std::find(freres.begin(), freres.end(), "cmdToutSelectionnerCours");
    // Follows the visibility of the item that now stands just before it, so it must be read after
    // the moves. In first place there is no such item and the command is disabled.
    m.Item("cmdToutSelectionnerCours").Enabled = it != freres.begin() && m.Item(*(it - 1)).Visible;
  }
  // The zoom grid takes priority when both windows are open. With neither, the caption is left as
  // it was.
  if (Etat.GrilleZoomOuverte())
    reglesLegende(m, "cmdToutSelectionnerCours", "WinMenusMenuToutSelectionnerBisRess");
  else if (Etat.FicheCoursDeRessourceOuverte())
    reglesLegende(m, "cmdToutSelectionnerCours", "WinMenusMenuToutSelectionnerBisCours");
  reglesLegende(m, "CmdModifierDureeSession",
                K == 10 ? "FicMenusMenuModifierDuree" : "FicMenusMenuModifierDureeSession");
  r.ActifSelonEnfants("CmdModifierSessionSelectionnee", {"CmdModifierDebutSession", "CmdModifierDureeSession",
                                                         "CmdModifierPeriodeSession", "CmdModifierNbMaxConseils"});
  for (const TRegleBoutonEditer& b : ReglesBoutonsRepartitionEditer) {
    TElementMenu& e = m.Item(b.Nom);
    e.Visible = r.RepartitionProfM();
    e.Enabled = Etat.BoutonRepartitionActif(b.Bouton);
  }
  r.ActifSelonEnfants("CmdDepersonnaliserLeCours", {"CmdDepersonnaliserSelection", "CmdDepersonnaliserExtraction"});
  r.Appliquer(ReglesCoursCommeEditer);
  r.Appliquer(ReglesTraitsEditer);
  for (const TRegleAlignementEditer& a : ReglesAlignementEditer) {
    TElementMenu& e = m.Item(a.Nom);
    e.Visible = (r.*a.Montre)();
    e.Enabled = Etat.AlignementCommandeActive(a.Nom);
  }
  r.Appliquer(ReglesAlignementCommeEditer);
  // No names are given, so every sub-item counts, nested submenus included. It must come after all
  // the tables that write those sub-items; the submenu's own row left Enabled alone for this step.
  r.ActifSelonEnfants("CmdModifierCoursSelectionnes");

  // The course captions, with the current period when the weeks shown are not the whole year.
  const bool avecPeriode = Etat.BaseAvecPeriodes() && !Etat.SemainesAnneeComplete();
  // The name is asked for when a suffix is due. A base without periods, or one with weeks 1 to 52
  // current, gives an empty string that is not used.
  const std::string periode = avecPeriode ? Etat.NomPeriodeCourante() : std::string();
  for (const TLegendeCoursEditer& l : LegendesCoursEditer) {
    // A row without a condition takes Si; the pointer is tested before it is called.
    const TCleCoursEditer& c = (!l.Condition || (r.*l.Condition)()) ? l.Si : l.Sinon;
    // Writing the bare caption again at each update keeps the suffix below from piling up on the
    // previous one.
    reglesLegende(m, l.Nom, c.Cle);
    // For a period named P1, a Long caption gains " ( P1 ) " with a final space and a Court one "
    // ( P1 )" without it.
    if (avecPeriode && c.Suffixe != TSuffixePeriodeEditer::Aucun)
      m.Item(l.Nom).Legende += " ( " + periode + (c.Suffixe == TSuffixePeriodeEditer::Long ? " ) " : " )");
  }

  // Last: the resource modifications show only with one of their sub-items, and are enabled
  // with one of them.
  TElementMenu& ressources = m.Item("CmdModifierRessourcesSelectionnees");
  // Can hide the submenu but not show it, as the predicate of its row must have passed first. It
  // stands at the end because the sub-items it looks at are written by several of the tables
  // above.
  ressources.Visible = ressources.Visible && m.ADesSousMenusVisibles(ressources.Nom);
  r.ActifSelonEnfants(ressources.Nom);
}

// Called at the end of MettreAJour, after the consultation and extraction rules, so it works on
// the visibility they leave. It builds its own rules object, the one of MettreAJourMenuEditer
// having ended with that method.
void TContexteMiseAJourMenus::ReglesFermetureEditer(TModeleMenus& m) {
  const TReglesEditer r(*this, Etat, m);

  // 1. The menu is enabled while one of its commands is shown, never on the services display
  // of the annual timetable.
  TElementMenu& editer = m.Item("Editer1");
  // Separators do not count, nor do titles, which have neither a handler nor sub-items: a menu
  // left with just those is disabled.
  const bool uneCommande = std::any_of(editer.Enfants.begin(), editer.Enfants.end(), [&](const std::string& n) {
    const TElementMenu& e = m.Item(n);
    return e.Visible && !e.Separateur && (!e.Gestionnaire.empty() || !e.Enfants.empty());
  });
  editer.Enabled = uneCommande && !EstAffichage("ZOKANNUEL", "PROF", "SERV");

  // 2. Select all: its caption, and which select-all command takes the shortcut.
  const char* toutSelectionner =
      Etat.GrilleZoomOuverte() ? "FicMenusToutSelectionnerListe" : "FicMenusMenuToutSelectionner";
  // In councils this replaces the caption chosen above, even with the zoom grid open.
  if (K == 10)
    toutSelectionner =
        EstOnglet("CONS", "CONS") ? "FicMenusSelectionnerTousLesConseils" : "FicMenusSelectionnerTousLesParticipants";
  reglesLegende(m, "CmdToutSelectionner", toutSelectionner);
  // A temporary row that serves to obtain the shortcut from RaccourciDeLigne; it is not added to
  // the menu.
  constexpr TLigneMenu raccourci{0, "CmdToutSelectionner", {}, "", nullptr, "FicMenusSCCmdToutSelectionner"};
  // The course tab of the timetables is tested first, then the meetings tab, and the general
  // command takes the shortcut in the other displays.
  const std::string_view cible = EstOngletZA("COURS") ? "cmdToutslectionnerlistecours"
                                 : OngletRencontres   ? "CmdSelectionnerRencontres"
                                                      : "CmdToutSelectionner";
  // The two commands that are not the target are cleared in the same pass, so a shortcut given at
  // an earlier update does not stay on a second item.
  for (std::string_view n : {"CmdToutSelectionner", "cmdToutslectionnerlistecours", "CmdSelectionnerRencontres"})
    m.Item(n).Raccourci = n == cible ? RaccourciDeLigne(raccourci) : std::string();

  // 3. The standard grid.
  reglesLegende(m, "CmdGrilleStandard",
                EstOngletZA("CLA") ? "FicMenusGrilleStandardClasses" : "FicMenusGrilleStandardProfesseurs");

  // 4. Permuting groups.
  if (Fonction("ManipGroupes"))
    reglesLegende(m, "CmdPermuterGroupes",
                  G == 7 ? "FicMenusMenuPermuterGroupes" : "FicMenusMenuPermuterGroupesCoursSelecectionne");

  // 5. Deleting the selection.
  const char* supprimer = nullptr;
  // There is no break, so a later row overrides an earlier one. In councils with teachers current
  // (K = 10, G = 2) the teacher caption is found first, then replaced by FicMenusSupprimerSession
  // from the last row.
  for (const TLegendeSelonEditer& l : LegendesSupprimerSelectionEditer)
    if ((r.*l.Condition)()) supprimer = l.Cle;
  editerLegende(m, "CmdSupprimerSelection", supprimer);

  // 6. Deleting meetings or sessions.
  reglesLegende(m, "CmdSupprimerSelectionPourRencontre",
                OngletRencontresSession ? "FicMenusSupprimerSession" : "FicMenusSupprimerRencontres");
}

}  // namespace brevanor
