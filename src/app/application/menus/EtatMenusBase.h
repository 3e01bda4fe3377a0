#pragma once
// What the menu rules read of the open base: its file and work session, its establishments,
// students and teachers, its periods and displayed weeks, its courses (available to the
// calculation, placed, extracted and locked), the extraction of each list, the families of
// courses and the breaks; and what the open windows answer (the zoomed grid, the planning
// window, the courses-of-a-resource window), installed by the displays. `TEtatMenusSurBase`
// answers those questions of `IEtatMenus` over the base its subclass gives.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/application/menus/MenusEtablissements.h"
#include "app/application/menus/MenusRegles.h"
#include "model/meetings/SelectionRencontres.h"

namespace brevanor {

class TNetBase;

// --- The reads of a base (nil: no base; each answers no, none or 0).
namespace etatmenus {
bool SessionOuverte(TNetBase* base);
std::string NomFichier(TNetBase* base);
std::uint32_t NombreEtablissements(TNetBase* base);
bool AvecEleves(TNetBase* base);
std::uint32_t NombreProfesseurs(TNetBase* base);
bool EnseignantsGEPPresents(TNetBase* base);
std::uint32_t NombrePeriodes(TNetBase* base);
// Without a domain of displayed weeks, the whole year and no period closed.
bool SemainesAnneeComplete(TNetBase* base);
bool PeriodeCouranteCloturee(TNetBase* base);
std::string NomPeriodeCourante(TNetBase* base);
bool AvecCours(TNetBase* base);
bool AvecSites(TNetBase* base);
std::uint32_t NombreCoursExtraits(TNetBase* base);
// A normal teaching course, not a child, within the displayed weeks, that the calculation may
// place or move: not imposed.
bool CoursDisponiblesAuCalcul(TNetBase* base);
// A normal teaching course that is not a child is placed (imposed, always placed or placed).
bool AvecCoursPlace(TNetBase* base);
// At least one course is extracted and every extracted course is locked (imposed or always
// placed).
bool TousCoursExtraitsVerrouilles(TNetBase* base);
// The one extracted course may be searched step by step: of the normal or study-hall kind,
// neither failed nor locked.
bool CoursExtraitPourResolution(TNetBase* base);
// The extracted courses may be duplicated or deleted in the current period: it is not closed
// and none of them has all its weeks among the displayed ones closed.
bool ChangementExtractionPermis(TNetBase* base);
// Some course is extracted and no period (the whole year aside) holds the weeks of every
// extracted course.
bool CoursExtraitsDansPlusieursPeriodes(TNetBase* base);
// Of the rooms given (the selected ones): one stands for more than one room or has no parent
// room in the relations of rooms; there is one, standing for several rooms without members
// yet, from which those rooms can be generated.
bool SalleMultipleOuSansParent(TNetBase* base, const std::vector<std::uint32_t>& salles);
bool SalleGeneratrice(TNetBase* base, const std::vector<std::uint32_t>& salles);
// The list of that display genre (1 subjects, 2 teachers, 3 classes, 4 students, 5 groups,
// 6 rooms, 7 courses, 17 guardians) has a row that is not extracted; false for another genre.
bool ListeAvecLignesNonExtraites(TNetBase* base, std::uint8_t genreAffichage);
// The name of the family of courses 1 to 7 (empty: none, or another number).
std::string NomFamilleCours(TNetBase* base, std::uint8_t famille);
// The grid has a morning or an afternoon break.
bool AvecRecreations(TNetBase* base);
// An extracted normal course (or a child of an extracted father) is placed across one of the
// grid's breaks: it can take an intercourse break.
bool CoursExtraitAvecRecreation(TNetBase* base);
// An extracted normal course, not a child, has no teacher on any week: a teacher has to be
// specified.
bool CoursExtraitAPreciser(TNetBase* base);
// More than one extracted course can be merged into one: normal teaching courses that are not
// children (the merge deletes them once the merged course is made).
bool CoursExtraitsFusionnables(TNetBase* base);
// An extracted course may be distributed into courses of other durations and rhythms.
bool CoursExtraitsDistribuables(TNetBase* base);
// The MEF conformity of the base follows its administrative source (the general preferences'
// choice), and that source's name (by how the base was built; PROECO when its PROSEC reading
// is on).
bool MEFDepuisSourceAdministrative(TNetBase* base);
std::string NomSourceAdministrative(TNetBase* base, bool lectureProsec);
// The base holds a record of the kind named: a meeting ("RENCONTRE"), a subject-MEF relation
// read from the administrative source ("RELATIONMATIEREMEFGEP"), a link of a forecast class to a
// MEF ("RELATIONCLASSEPREVMEF"); false without the base or the kind.
bool AvecArticleDuGenre(TNetBase* base, std::string_view genre);
// Of the rooms given (the selected ones): one belongs to a room group, which can be put back in
// its place.
bool SalleDansGroupeRetablissable(TNetBase* base, const std::vector<std::uint32_t>& salles);
// Of the courses given (the selected ones): one is personalised by the distribution by teacher.
bool CoursPersonnalise(TNetBase* base, const std::vector<std::uint32_t>& cours);
// Of the groups given (the selected rows of the group list that are groups): one may be
// deleted, being a group of its own (not the empty group that stands for none).
bool GroupeSupprimable(TNetBase* base, const std::vector<std::uint32_t>& groupes);
// The one extracted course (a child aside) can be given a group's name: it holds no group yet
// and gathers at least two classes or at least two class parts. It holds a group: a named
// grouping, whose name can be changed.
bool CoursExtraitNommable(TNetBase* base);
bool CoursExtraitRegroupementNomme(TNetBase* base);
// The selected rows (genre 1 a group, 2 a class, 3 a class part) may share one new course:
// taken two by two, neither holds the other's pupils twice nor the pupils of a part linked to
// one of its own. Two rows conflict when they are the same class or part, a class and one of its
// parts, or two parts that the relation between class parts links (their pupils meet, so they
// cannot be in one course); a group stands for its components.
bool CompatiblesPourCoursCommun(TNetBase* base, const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection);
// The base keeps its students one by one (the general preferences' student management): the
// links between class parts that no pupil makes are optional, and the parts and groups are
// filled from the students.
bool GestionParEleves(TNetBase* base);
// The base holds a discipline beside the no-discipline record.
bool AvecDisciplines(TNetBase* base);
std::uint32_t NombreCalendriers(TNetBase* base);
// The calendar of rank 1 has no closed week (true without calendars).
bool PremierCalendrierSansSemaineCloturee(TNetBase* base);
// The base's feature settings hold that member of the additional-hours feature "GestionAHE"
// ("AHE_A", "AHE_E"); false without a base or when it keeps no feature settings.
bool GestionAHE(TNetBase* base, std::string_view membre);
// A meeting of the current meeting session is extracted (false without a current session).
bool RencontresSessionExtraites(TNetBase* base);
}  // namespace etatmenus

// --- The windows the displays open, as the menu rules ask of them.
class IFenetresMenus {
 public:
  virtual ~IFenetresMenus() = default;
  virtual bool GrilleZoomOuverte() const = 0;
  virtual bool FenetrePlanningOuverte() const = 0;
  // The open planning window takes the extraction of its whole list.
  virtual bool PlanningAccepteToutExtraire() const = 0;
  virtual bool FicheCoursDeRessourceOuverte() const = 0;
  // The selected grid of the zoomed window holds a course taken (its floating card shown).
  virtual bool SelectionDansGrilleZoom() const = 0;
  // The grid that the place-and-arrange and the step-by-step search work on (the zoomed
  // window's selected grid, else the planning window's) holds a course taken.
  virtual bool GrilleAvecCoursPris() const = 0;
  // A course extracted in the base has a card in a grid of the zoomed window or of the
  // planning window.
  virtual bool CoursExtraitsDansGrille(TNetBase* base) const = 0;
  // The course sheet's switch: while off, the sheet stays hidden.
  virtual bool FicheCoursActive() const = 0;
  virtual void DefinirFicheCoursActive(bool active) = 0;
};
// Installed by the displays' module while it runs (not owned; nil takes it out). Without one,
// none of those windows exists in the program: none is open, no course is in a grid, and the
// course sheet, which does not exist either, keeps its switch on.
void InstallerFenetresMenus(IFenetresMenus* fenetres);
IFenetresMenus* FenetresMenus();

// --- The council windows' current session of a base, as the menu rules ask of it.
class IConseilsMenus {
 public:
  virtual ~IConseilsMenus() = default;
  virtual bool SessionConseilCourante(TNetBase* base) const = 0;
  // A council of the current session is not extracted.
  virtual bool ConseilsSessionNonExtraits(TNetBase* base) const = 0;
  // An extracted council of the current session waits to be placed.
  virtual bool ConseilsAPlacer(TNetBase* base) const = 0;
};
// Installed by the council windows while they are registered (not owned; nil takes it out).
// Without one, no council session is current.
void InstallerConseilsMenus(IConseilsMenus* conseils);
IConseilsMenus* ConseilsMenus();

// --- The meeting windows of a base, as the menu rules ask of them.
class IRencontresMenus {
 public:
  virtual ~IRencontresMenus() = default;
  // The meeting table display is the one shown.
  virtual bool TableRencontreAffichee(TNetBase* base) const = 0;
};
// Installed by the meeting windows while they are registered (not owned; nil takes it out).
// Without one, the meeting table is never shown.
void InstallerRencontresMenus(IRencontresMenus* rencontres);
IRencontresMenus* RencontresMenus();

// The questions of `I` (an `IEtatMenus`) that the base and the displays' windows answer, over
// the base that `BaseLue` gives (nil: no base).
template <class I>
class TEtatMenusSurBase : public I {
 public:
  virtual TNetBase* BaseLue() const = 0;

  bool SessionOuverte() const override { return etatmenus::SessionOuverte(BaseLue()); }
  std::string NomFichierBase() const override { return etatmenus::NomFichier(BaseLue()); }
  std::uint32_t NombreEtablissements() const override { return etatmenus::NombreEtablissements(BaseLue()); }
  std::vector<TEtablissementMenu> EtablissementsDeLaBase() const override { return EtablissementsDeMenu(BaseLue()); }
  bool AvecEleves() const override { return etatmenus::AvecEleves(BaseLue()); }
  std::uint32_t NombreProfesseurs() const override { return etatmenus::NombreProfesseurs(BaseLue()); }
  bool EnseignantsGEPPresents() const override { return etatmenus::EnseignantsGEPPresents(BaseLue()); }
  bool BaseAvecPeriodes() const override { return NombrePeriodes() > 1; }
  std::uint32_t NombrePeriodes() const override { return etatmenus::NombrePeriodes(BaseLue()); }
  bool SemainesAnneeComplete() const override { return etatmenus::SemainesAnneeComplete(BaseLue()); }
  bool PeriodeCouranteCloturee() const override { return etatmenus::PeriodeCouranteCloturee(BaseLue()); }
  std::string NomPeriodeCourante() const override { return etatmenus::NomPeriodeCourante(BaseLue()); }
  bool BaseAvecCours() const override { return etatmenus::AvecCours(BaseLue()); }
  bool BaseAvecSites() const override { return etatmenus::AvecSites(BaseLue()); }
  bool SessionRencontreCourante() const override { return ::brevanor::SessionRencontreCourante(BaseLue()) != 0; }
  bool SessionConseilCourante() const override {
    return ConseilsMenus() != nullptr && ConseilsMenus()->SessionConseilCourante(BaseLue());
  }
  bool ConseilsSessionNonExtraits() const override {
    return ConseilsMenus() != nullptr && ConseilsMenus()->ConseilsSessionNonExtraits(BaseLue());
  }
  bool ConseilsAPlacer() const override { return ConseilsMenus() != nullptr && ConseilsMenus()->ConseilsAPlacer(BaseLue()); }
  std::uint32_t NombreCoursExtraits() const override { return etatmenus::NombreCoursExtraits(BaseLue()); }
  bool CoursDisponiblesAuCalcul() const override { return etatmenus::CoursDisponiblesAuCalcul(BaseLue()); }
  bool AvecCoursPlace() const override { return etatmenus::AvecCoursPlace(BaseLue()); }
  bool TousCoursExtraitsVerrouilles() const override { return etatmenus::TousCoursExtraitsVerrouilles(BaseLue()); }
  bool CoursExtraitsTousVerrouilles() const override { return etatmenus::TousCoursExtraitsVerrouilles(BaseLue()); }
  bool CoursExtraitPourResolution() const override { return etatmenus::CoursExtraitPourResolution(BaseLue()); }
  bool DuplicationPermise() const override { return etatmenus::ChangementExtractionPermis(BaseLue()); }
  bool SuppressionPermise() const override { return etatmenus::ChangementExtractionPermis(BaseLue()); }
  bool CoursExtraitsDansPlusieursPeriodes() const override {
    return etatmenus::CoursExtraitsDansPlusieursPeriodes(BaseLue());
  }
  // The current list: the list of the current display's genre.
  bool ListeAvecLignesNonExtraites() const override {
    return etatmenus::ListeAvecLignesNonExtraites(BaseLue(), this->GenreAffichageCourant());
  }
  std::string NomFamilleCours(std::uint8_t famille) const override {
    return etatmenus::NomFamilleCours(BaseLue(), famille);
  }
  bool AvecRecreations() const override { return etatmenus::AvecRecreations(BaseLue()); }
  bool CoursExtraitAvecRecreation() const override { return etatmenus::CoursExtraitAvecRecreation(BaseLue()); }
  bool CoursExtraitAPreciser() const override { return etatmenus::CoursExtraitAPreciser(BaseLue()); }
  bool CoursExtraitsFusionnables() const override { return etatmenus::CoursExtraitsFusionnables(BaseLue()); }
  bool CoursExtraitsDistribuables() const override { return etatmenus::CoursExtraitsDistribuables(BaseLue()); }
  bool MEFDepuisSourceAdministrative() const override { return etatmenus::MEFDepuisSourceAdministrative(BaseLue()); }
  bool AvecRelationsMatiereMEFSource() const override {
    return etatmenus::AvecArticleDuGenre(BaseLue(), "RELATIONMATIEREMEFGEP");
  }
  bool AvecRelationsClassePrevisionMEF() const override {
    return etatmenus::AvecArticleDuGenre(BaseLue(), "RELATIONCLASSEPREVMEF");
  }
  bool AvecRencontres() const override { return etatmenus::AvecArticleDuGenre(BaseLue(), "RENCONTRE"); }
  std::string NomSourceAdministrative() const override {
    return etatmenus::NomSourceAdministrative(BaseLue(), this->Fonctionnalite("LecturePROSEC"));
  }
  bool CoursExtraitNommable() const override { return etatmenus::CoursExtraitNommable(BaseLue()); }
  bool CoursExtraitRegroupementNomme() const override { return etatmenus::CoursExtraitRegroupementNomme(BaseLue()); }
  bool BaseAvecLiensFacultatifs() const override { return etatmenus::GestionParEleves(BaseLue()); }
  bool BaseAvecDisciplines() const override { return etatmenus::AvecDisciplines(BaseLue()); }
  // The teachers' logins and Internet passwords are their school-life data.
  bool BaseAvecMotsDePasseInternet() const override {
    return BaseLue() != nullptr && this->Fonctionnalite("GestionVSDesProfesseur");
  }
  std::uint32_t NombreCalendriers() const override { return etatmenus::NombreCalendriers(BaseLue()); }
  bool PremierCalendrierSansSemaineCloturee() const override {
    return etatmenus::PremierCalendrierSansSemaineCloturee(BaseLue());
  }
  bool GestionAHE(std::string_view valeur) const override { return etatmenus::GestionAHE(BaseLue(), valeur); }
  // The week timetable grid is the window of the current display.
  bool GrilleSemaineCourante() const override { return this->FicheCouranteEst("TFicheGrilleZokSemaine"); }
  bool GrilleZoomOuverte() const override { return FenetresMenus() != nullptr && FenetresMenus()->GrilleZoomOuverte(); }
  bool FenetrePlanningOuverte() const override {
    return FenetresMenus() != nullptr && FenetresMenus()->FenetrePlanningOuverte();
  }
  bool PlanningAccepteToutExtraire() const override {
    return FenetresMenus() != nullptr && FenetresMenus()->PlanningAccepteToutExtraire();
  }
  bool FicheCoursDeRessourceOuverte() const override {
    return FenetresMenus() != nullptr && FenetresMenus()->FicheCoursDeRessourceOuverte();
  }
  bool SelectionDansGrilleZoom() const override {
    return FenetresMenus() != nullptr && FenetresMenus()->SelectionDansGrilleZoom();
  }
  bool GrilleAutoriseResolution() const override {
    return FenetresMenus() != nullptr && FenetresMenus()->GrilleAvecCoursPris();
  }
  bool CoursExtraitsDansGrille() const override {
    return FenetresMenus() != nullptr && FenetresMenus()->CoursExtraitsDansGrille(BaseLue());
  }
  bool FicheCoursActive() const override { return FenetresMenus() == nullptr || FenetresMenus()->FicheCoursActive(); }
  bool TableRencontreAffichee() const override {
    return RencontresMenus() != nullptr && RencontresMenus()->TableRencontreAffichee(BaseLue());
  }
  // Meetings are selected: in the wishes or list display, in the meeting grid, or in the
  // meetings tab (the meetings genre's selection).
  bool AvecSelectionRencontres() const override {
    return this->SelectionAffichageRencontres() || this->RencontresSelectionneesDansGrille() ||
           (this->EstOnglet("RENC", "RENC") && this->NombreSelectionnes(12) > 0);
  }
  // The meetings: the meeting grid is the current display's window (a tab's grid, or the
  // guardians' grid page); the meetings selected in it, or in the wishes or meeting list
  // display, are the base's meeting selection; the extraction, in the meetings work group, of
  // the current session's meetings.
  bool GrilleRencontresAffichee() const override {
    return this->FicheCouranteEst("TFicheGrilleRencontre") || this->FicheCouranteEst("TFicheAffichageOngletGrilleResponsable");
  }
  bool RencontresSelectionneesDansGrille() const override {
    return GrilleRencontresAffichee() && !SelectionRencontres(BaseLue()).empty();
  }
  bool SelectionAffichageRencontres() const override {
    return (this->FicheCouranteEst("TFicheAffDesideratasRencontre") || this->FicheCouranteEst("TFicheAffichageListeRencontre")) &&
           !SelectionRencontres(BaseLue()).empty();
  }
  bool RencontresExtraites() const override {
    return this->TypeAffichageCourant() == 11 && etatmenus::RencontresSessionExtraites(BaseLue());
  }
};

}  // namespace brevanor
