#pragma once
// What the course-start states, groups, class-part links and group components dialogs read of
// the current display: the variant, the day shown, the display's genre, the selected element,
// the groups display's columns and its student sort, the course display's selection. The displays do not give their day,
// selection, columns and student sort to the print yet: today's date, an empty selection, no
// columns (the printed figures' own) and students by name and first name until they do. The
// application may install a display of its own (a test a fake one).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Horloge.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/EtatsDebutCoursImp.h"
#include "print/lists/GroupesRessourcesImp.h"
#include "print/lists/LiensPartiesImp.h"
#include "print/timetables/GlobalesAffichage.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

class IAffichageCourantImpressions {
 public:
  virtual ~IAffichageCourantImpressions() = default;
  // The class variant on the classes display of daily life, the teacher variant otherwise.
  virtual std::uint8_t SorteEtatsDebutCours() {
    const TGroupesDeTravailApp* g = EtatAffichages().Groupes;
    return g != nullptr && g->EstOngletCourant("QUOTI", "CLA") ? SorteClassesEdc : SorteProfesseursEdc;
  }
  virtual double DateEtatsDebutCours() {
    return static_cast<double>(static_cast<std::int64_t>(platform::MaintenantDateHeure()));
  }
  virtual TSelectionLiensImp SelectionLiens() { return {}; }
  virtual std::uint8_t GenreAffichage() { return GenreAffichageCourant(); }
  // The identifiers of the groups display's columns in their display order.
  virtual std::vector<std::string> ColonnesListeGroupes() { return {}; }
  // The order of the students of the groups display: by name and first name by default.
  virtual TTriElevesGroupes TriElevesGroupes() { return {}; }
  // The courses selected in the course display, and whether the course list shows the child
  // courses.
  virtual std::vector<std::uint32_t> SelectionCours() {
    const TypeTableauIndices& s = SelectionsParGenre()[GenreAffichageCours].Selection;
    std::vector<std::uint32_t> cours;
    cours.reserve(s.Nombre());
    for (std::uint32_t i = 1; i <= s.Nombre(); ++i) cours.push_back(s.Element(i));
    return cours;
  }
  virtual bool CoursDeveloppes() {
    const TContexteFichesCours* k = ContexteFichesCours();
    return k != nullptr && k->AfficherCoursFils;
  }
  // The program's school-life switch: off until the main window gives it.
  virtual bool ModeVieScolaire() { return false; }
  // The partition selected in the program: none until the class displays give it.
  virtual std::uint32_t PartitionCourante() { return 0; }
};

namespace detail {
inline IAffichageCourantImpressions*& AffichageCourantInstalle() {
  static IAffichageCourantImpressions* affichage = nullptr;
  return affichage;
}
}  // namespace detail

// The display installed, else the program's default.
inline IAffichageCourantImpressions& AffichageCourantImpressions() {
  static IAffichageCourantImpressions defaut;
  IAffichageCourantImpressions* a = detail::AffichageCourantInstalle();
  return a != nullptr ? *a : defaut;
}
// Installs a display (not owned; nil: the default again).
inline void InstallerAffichageCourantImpressions(IAffichageCourantImpressions* affichage) {
  detail::AffichageCourantInstalle() = affichage;
}

// The running program's current display as the prints read it: the class-part links print's
// element is the first one selected in the current display (with the count selected).
class TAffichageCourantProgramme : public IAffichageCourantImpressions {
 public:
  TSelectionLiensImp SelectionLiens() override;
};

// The resources of the grid print dialogs' data choices over the running program: the
// selection is the one of the display list of that kind (a selected class part as a part),
// the extraction and all are the base's; the current resource is the first one selected in the
// current display of teachers, classes, students, groups, rooms or guardians.
class TSourcesRessourcesAffichages : public ISourcesRessourcesImp {
 public:
  explicit TSourcesRessourcesAffichages(std::function<TNetBase*()> base) : Base(std::move(base)) {}
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genreListe, std::uint8_t choix) override;
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp& ressource) override;

 private:
  std::function<TNetBase*()> Base;
};

// The state of the current display that the grid prints read, over the running program: the
// class parts under their classes when the classes' lists show them, the components under
// their groups when the groups' list is unfolded; the subjects selected in the subjects'
// display.
class TAffichageCourantImpProgramme : public IAffichageCourantImp {
 public:
  bool AvecSousRessources() const override;
  std::vector<std::uint32_t> MatieresSelectionnees() const override;
};

}  // namespace brevanor
