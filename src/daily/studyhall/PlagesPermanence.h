#pragma once
// The ranges of a study-hall model: one object per place, or per run of equal consecutive
// places, saying which classes, class parts or students are in study hall there and how many
// students that makes. A class range decides, group by group, whether a class or a part is in
// study hall; a student range holds the students the model found. The list of ranges sorts
// the busiest first.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brevanor {

class TPermanence;

class TPlagePermanence {
 public:
  TPlagePermanence(std::uint32_t place, TPermanence* modele) : Place(place), Permanence(modele) {}
  virtual ~TPlagePermanence() = default;

  void SetDuree(std::uint32_t duree) { Duree = duree; }
  std::uint32_t GetDuree() const { return Duree; }
  std::uint32_t GetPlace() const { return Place; }
  std::uint32_t GetJour() const;
  std::uint32_t GetPas() const;
  // The day with its first letter in capitals, the start time of the first step and the end
  // time of the last one ("Lundi 8h00 - 10h00"); the date of the day after its name in a
  // one-week class range.
  std::string Libelle() const;
  virtual std::uint32_t NombreRessources() const = 0;
  virtual std::uint32_t NombreRessourcesGenre(std::uint8_t genre) const {
    (void)genre;
    return 0;
  }
  // Students with the entities 1 and 2, else classes.
  std::uint32_t Effectif();
  std::uint32_t NombreClasses();
  std::uint32_t NombreEleves();
  // The headcount, followed by "?" when some part is uncertain.
  virtual std::string TexteEffectif();
  // Headcount decreasing, then day and step increasing; reversed whole when asked.
  std::int32_t Comparer(TPlagePermanence& autre, bool inverse);
  virtual std::uint32_t NombreIncertains() const { return 0; }
  virtual bool EstIncertaine(std::uint32_t partie) const {
    (void)partie;
    return false;
  }
  virtual bool ContientRessource(std::uint8_t genre, std::uint32_t numero) const {
    (void)genre, (void)numero;
    return false;
  }
  // Classes first, then parts (students for a student range: genre 5); index from -1.
  virtual bool RessourceSuivante(std::int32_t& indice, std::uint8_t& genre, std::uint32_t& numero) const = 0;
  // The classes the range concerns (a class once per group or student).
  virtual std::vector<std::uint32_t> ListeClasses() const = 0;
  // The class's headcount; a class range takes off its busy parts (reduit then true).
  virtual std::uint32_t EffectifClasse(std::uint32_t classe, bool& reduit);
  virtual bool EstEgale(const TPlagePermanence& autre) const = 0;

  bool Active = true;
  bool Occupee = false;

 protected:
  virtual std::uint32_t CalculerNombreEleves() = 0;
  virtual bool AvecDate() const { return false; }

  std::uint32_t Duree = 1;
  std::uint32_t Place;
  TPermanence* Permanence;
  std::int64_t NombreClassesCache = -1, NombreElevesCache = -1;
};

class TPlagePermanenceClasse : public TPlagePermanence {
 public:
  using TPlagePermanence::TPlagePermanence;
  std::uint32_t NombreRessources() const override {
    return static_cast<std::uint32_t>(Classes.size() + PartiesDeClasse.size());
  }
  std::uint32_t NombreRessourcesGenre(std::uint8_t genre) const override;
  std::string TexteEffectif() override;
  std::uint32_t NombreIncertains() const override { return static_cast<std::uint32_t>(PartiesIncertaines.size()); }
  bool EstIncertaine(std::uint32_t partie) const override;
  bool ContientRessource(std::uint8_t genre, std::uint32_t numero) const override;
  bool RessourceSuivante(std::int32_t& indice, std::uint8_t& genre, std::uint32_t& numero) const override;
  std::vector<std::uint32_t> ListeClasses() const override;
  std::uint32_t EffectifClasse(std::uint32_t classe, bool& reduit) override;
  bool EstEgale(const TPlagePermanence& autre) const override;
  // Decides whether the class or part is in study hall at the place.
  virtual void EvaluerRessource(std::uint8_t genre, std::uint32_t numero) = 0;

  std::vector<std::uint32_t> Classes, PartiesDeClasse, PartiesIncertaines;  // sorted
  std::map<std::uint32_t, std::vector<std::uint32_t>> PartiesOccupees;     // class -> its busy parts

 protected:
  std::uint32_t CalculerNombreEleves() override;
  // The class, or its free parts, as its busy parts at the place allow.
  void EvaluerClasse(std::uint32_t classe, std::uint8_t alternance);
  bool AjouterGroupe(std::uint8_t genre, std::uint32_t numero);
  // A part outside its span but between its second start and a linked part's last course.
  bool AjouterPartieIncertaine(std::uint32_t partie);
};

// One week: the actual and normal timetables of that week.
class TPlagePermanenceClasseSemaine : public TPlagePermanenceClasse {
 public:
  using TPlagePermanenceClasse::TPlagePermanenceClasse;
  void EvaluerRessource(std::uint8_t genre, std::uint32_t numero) override;

 protected:
  bool AvecDate() const override { return true; }
};

// A week set: weeks A and B of the yearly timetable.
class TPlagePermanenceClasseDomaine : public TPlagePermanenceClasse {
 public:
  using TPlagePermanenceClasse::TPlagePermanenceClasse;
  void EvaluerRessource(std::uint8_t genre, std::uint32_t numero) override;
  bool Indisponible = true;
};

class TPlagePermanenceEleve : public TPlagePermanence {
 public:
  using TPlagePermanence::TPlagePermanence;
  std::uint32_t NombreRessources() const override { return static_cast<std::uint32_t>(Eleves.size()); }
  bool RessourceSuivante(std::int32_t& indice, std::uint8_t& genre, std::uint32_t& numero) const override;
  std::vector<std::uint32_t> ListeClasses() const override;
  bool EstEgale(const TPlagePermanence& autre) const override;

  std::vector<std::uint32_t> Eleves;  // sorted

 protected:
  std::uint32_t CalculerNombreEleves() override { return static_cast<std::uint32_t>(Eleves.size()); }
};

// A sortable list of ranges (not owning them); nil elements sort last.
class TListePlagePermanence {
 public:
  void Ajouter(TPlagePermanence* plage) { Plages.push_back(plage); }
  std::size_t Nombre() const { return Plages.size(); }
  TPlagePermanence* Element(std::size_t i) const { return Plages[i]; }
  void Trier(bool inverse = false);
  // The next non-nil element after the index; false and -1 at the end.
  bool PlageSuivante(std::int32_t& indice, TPlagePermanence*& plage) const;

 private:
  std::vector<TPlagePermanence*> Plages;
};

// Sorted-vector helpers of the ranges and models.
bool ContientTrie(const std::vector<std::uint32_t>& v, std::uint32_t x);
void InsererTrie(std::vector<std::uint32_t>& v, std::uint32_t x);

}  // namespace brevanor
