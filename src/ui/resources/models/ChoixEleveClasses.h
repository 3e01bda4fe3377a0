#pragma once
// The two small choosers of the student list and the student sheets, without their windows:
// the students already named as a new student is typed (one box each and a new-student choice,
// with the boxes' layout), and the class chooser's rows (all classes in name order, or the
// extracted ones only, the empty class when allowed) with their texts and the chosen numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;

// One student of the typed name.
struct TObjetAffichageEleve {
  std::uint32_t Numero = 0;
  std::string Nom;
  std::string Prenom;
  std::string DateNaissance;  // empty when unknown
  std::string Classe;
};

// A box of the chooser placed in the scroll box (client coordinates).
struct TPlaceBoiteEleve {
  int Haut = 0, Largeur = 0, Hauteur = 0;
  bool AvecDate = false;
};

class TModeleChoixEleve {
 public:
  static constexpr int HauteurLigne = 20, HauteurBoiteMaximum = 84, BoitesSansBarre = 3;

  std::string NomCherche;
  std::vector<TObjetAffichageEleve> Eleves;
  std::uint32_t EleveChoisi = 0;  // 0: a new student

  // The students of that name (case ignored), delegates left out, along the name index, then
  // sorted by class name and first name.
  void Remplir(TNetBase* base);
  // The box's radio caption: class, " - ", name, a blank, first name.
  std::string Legende(std::size_t i) const;
  // The box's date line (translated), empty without a birth date.
  std::string TexteDate(std::size_t i) const;
  // A tick: a student's number, or 0 for the new student.
  void Choisir(std::uint32_t numero) { EleveChoisi = numero; }
  bool Coche(std::size_t i) const { return i < Eleves.size() && Eleves[i].Numero == EleveChoisi; }
  bool NouveauCoche() const { return EleveChoisi == 0; }
  // The boxes one below the other over the usable width (the scroll box's client width, less
  // the vertical bar's when there are more than three boxes); total: the boxes' heights.
  std::vector<TPlaceBoiteEleve> Disposer(int largeurClient, int largeurBarre, int& total) const;
};

// A row of the class chooser.
struct TLigneChoixClasse {
  std::uint32_t Numero = 0;
  std::string Libelle;
  std::int32_t Ordre = 0;  // position in the name index times 100
};

// What the class chooser asks of the meetings windows: whether the meeting display is the one
// shown (display mode and genre 11), and whether a class is in the current meeting session.
struct IServicesChoixClasses {
  virtual ~IServicesChoixClasses() = default;
  virtual bool AffichageRencontres() { return false; }
  virtual bool ClasseDansSessionRencontre(std::uint32_t classe) {
    (void)classe;
    return false;
  }
};

// The meeting windows' answers the program installs (none: no meeting display); a chooser
// given none asks them.
IServicesChoixClasses*& ServicesChoixClassesProgramme();

class TModeleSelectionClasses {
 public:
  static constexpr std::int32_t GenreClasses = 2;
  TModeleSelectionClasses(bool avecVide, IServicesChoixClasses* services = nullptr)
      : AvecVide(avecVide), Services(services != nullptr ? services : ServicesChoixClassesProgramme()) {}

  std::int32_t Genre = GenreClasses;
  bool AvecVide = false;
  bool UniquementExtraites = true;  // the check box, checked at creation
  IServicesChoixClasses* Services = nullptr;  // not owned; nil: no meeting display
  std::vector<TLigneChoixClasse> Lignes;
  std::vector<std::uint32_t> Resultat;

  // The rows again; their count (the initial selection is empty).
  std::int32_t Remplir(TNetBase* base);
  // The numbers of the rows selected added to Resultat; true when one was.
  bool Valider(const std::vector<int>& selection);
  // "Aucune" for the empty class, else the row's label; empty out of the rows.
  std::string TexteLigne(int ligne) const;

 private:
  std::uint32_t Vide = 0;
};

}  // namespace brevanor
