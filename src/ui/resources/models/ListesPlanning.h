#pragma once
// The resource lists the planning windows read: per display genre, a copy of the list contents
// of the current display taken when a planning opens (teachers, classes, groups, rooms), and
// the resources at the positions of the copy or of the live contents.
#include <cstdint>
#include <memory>

#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/ListeSalles.h"

namespace brevanor {

class TNetBase;
class TReglagesPlanning;

// The display genres a planning shows.
inline constexpr std::uint8_t AffichagePlanningProfesseurs = 2, AffichagePlanningClasses = 3,
                              AffichagePlanningGroupes = 5, AffichagePlanningSalles = 6;

// The list contents of classes and of groups, kept by their list logic: their rows in the sort
// order, each a resource of a kind (classes: a class 2 or a class part 3; groups: a group 1, a
// class 2 or a class part 3), and a copy of their own.
class IContenuListeRessources {
 public:
  virtual ~IContenuListeRessources() = default;
  virtual std::uint32_t NombreLignes() const = 0;
  // The resource at a position from 1; false when there is no such row.
  virtual bool RessourceALaPosition(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const = 0;
  virtual std::unique_ptr<IContenuListeRessources> Copier() const = 0;
};

// The resources of the class list's and of the group list's contents, read live in the sort
// order (a level row is no resource); their copy keeps the rows of the moment.
struct TContenuListeClasses;
struct TContenuListeGroupes;
class TContenuRessourcesClasses final : public IContenuListeRessources {
 public:
  explicit TContenuRessourcesClasses(const TContenuListeClasses& contenu) : Contenu(contenu) {}
  std::uint32_t NombreLignes() const override;
  bool RessourceALaPosition(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const override;
  std::unique_ptr<IContenuListeRessources> Copier() const override;

 private:
  const TContenuListeClasses& Contenu;
};
class TContenuRessourcesGroupes final : public IContenuListeRessources {
 public:
  explicit TContenuRessourcesGroupes(const TContenuListeGroupes& contenu) : Contenu(contenu) {}
  std::uint32_t NombreLignes() const override;
  bool RessourceALaPosition(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const override;
  std::unique_ptr<IContenuListeRessources> Copier() const override;

 private:
  const TContenuListeGroupes& Contenu;
};

// What the planning lists read of the displays: the current display genre, the live contents
// of classes and groups (nil: none), the contents and sources of the room list.
class ISourcesListesPlanning {
 public:
  virtual ~ISourcesListesPlanning() = default;
  virtual std::uint8_t GenreAffichageCourant() = 0;
  virtual const IContenuListeRessources* ContenuListeClasses() { return nullptr; }
  virtual const IContenuListeRessources* ContenuListeGroupes() { return nullptr; }
  virtual const TContenuListeSalles* ContenuListeSalles() { return nullptr; }
  virtual ISourcesListeSalles* SourcesListeSalles() { return nullptr; }
};

class TListesPlanning {
 public:
  // The settings give the room options (not owned).
  TListesPlanning(TNetBase* base, ISourcesListesPlanning& sources, const TReglagesPlanning& reglages);
  ~TListesPlanning();
  TListesPlanning(const TListesPlanning&) = delete;
  TListesPlanning& operator=(const TListesPlanning&) = delete;

  // Frees the copy of the current display genre (nothing for another genre).
  void LibererCopiePlanning();
  // Frees it and takes it again: the teachers' shared contents, the classes' and groups'
  // contents, a fresh fill of the room list on the room sort column with the extracted rooms,
  // the group rows kept with room option 1, the rooms of groups with 2, simple rooms with 4.
  void CopierListePourPlanning();
  // The rows of the current genre's copy (0 for another genre or no copy).
  std::uint32_t NombreLignesCopiePlanning() const;
  // The resource at a position of the copy's (the live contents') sort order: teachers give
  // kind 0, rooms kind 4, classes and groups the kind of their row. False with zeros when there
  // is no such row or for another genre.
  bool RessourceCopiePlanning(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const;
  bool RessourceListeCourante(std::uint32_t position, std::uint32_t& numero, std::uint8_t& genre) const;

  // The room options of a copy's fill for the planning's room options.
  static std::uint8_t OptionsSallesCopie(std::uint8_t optionsPlanning);

 private:
  TNetBase* Base;
  ISourcesListesPlanning& Sources;
  const TReglagesPlanning& Reglages;
  std::unique_ptr<TContenuListe> Professeurs;
  std::unique_ptr<IContenuListeRessources> Classes, Groupes;
  std::unique_ptr<TContenuListeSalles> Salles;
};

}  // namespace brevanor
