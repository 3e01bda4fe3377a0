#pragma once
// What the selection window shows when the user picks the GEP record a base resource goes
// with: one source per GEP kind (subjects, teachers, divisions that are not parts, the GEP
// groups compatible with a group followed by their divisions, the GEP subjects without an
// equivalent subject). Row N shows item N (a record number, 0 for the "none" row). Without a
// widget: the selection window reads the rows, texts and widths from it.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

namespace gep {

enum class TGenreSelecGEP : std::uint8_t { Matiere, Professeur, Classe, GroupeCompatible, MatiereSansEquivalent };

class TSelecRessourcesGEP {
 public:
  struct TLigne {
    std::uint32_t Element = 0;  // 0: the "none" row
    bool EstDivision = false;   // a division row under its GEP group: shown, never chosen
  };

  // groupe: the group whose compatible GEP groups are offered (GroupeCompatible only);
  // nomAdministration: the name of the administration base, shown after the captions.
  TSelecRessourcesGEP(TNetBase* base, TGenreSelecGEP genre, std::uint32_t etablissement, bool avecAucun,
                      std::uint32_t groupe = 0, std::string nomAdministration = "GEP");

  // Offer only the records not yet in correspondence.
  bool SeulementSansCorrespondance = false;

  // Fills the rows and answers their number; with garder the items chosen before are
  // chosen again on their new rows.
  std::uint32_t RemplirLignes(bool garder);
  const std::vector<TLigne>& Lignes() const { return Lignes_; }
  // The chosen items become those of the rows given (division rows left out).
  void ValiderLignes(const std::vector<std::uint32_t>& lignes);
  std::vector<std::uint32_t> LignesVersElements(const std::vector<std::uint32_t>& lignes) const;
  std::vector<std::uint32_t> ElementsVersLignes(const std::vector<std::uint32_t>& elements) const;
  // The n-th chosen item (from 0); false when fewer are chosen.
  bool Choix(std::size_t n, std::uint32_t& element) const;
  // The rows chosen after the last fill (from the items chosen before, with garder).
  const std::vector<std::uint32_t>& LignesChoisies() const { return LignesChoisies_; }

  TGenreSelecGEP GenreSelec() const { return Genre; }
  bool LigneSelectionnable(std::uint32_t ligne) const;
  // The text of a cell and whether the row's record is already in correspondence (a division
  // row answers for its GEP group).
  std::string TexteCellule(std::uint32_t colonne, std::uint32_t ligne, bool& lie) const;
  bool Lie(std::uint32_t ligne) const;
  // The window's caption (the kind's key, a blank, the administration's name) and column widths.
  std::string Titre() const;
  std::vector<std::int32_t> LargeursColonnes() const;

 private:
  TNetBase* Base;  // not owned
  TGenreSelecGEP Genre;
  std::uint32_t Etablissement;
  bool AvecAucun;
  std::uint32_t Groupe;
  std::string NomAdministration;
  std::vector<TLigne> Lignes_;
  std::vector<std::uint32_t> Choisis_;
  std::vector<std::uint32_t> LignesChoisies_;

  bool ElementLie(std::uint32_t element) const;
  void Ajouter(std::uint32_t element);
};

}  // namespace gep
}  // namespace brevanor
