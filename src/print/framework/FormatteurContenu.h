#pragma once
// The fitting of a course cell's text: its pieces grouped into lines and the largest font
// height, between the printable font's wished and smallest sizes, at which the lines fit the
// cell without running over the labels in its corners. A cell that nothing fits shows its
// cross-reference number "(n)", or "..." without cross-references.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImpressionRapport.h"

namespace brevanor {

// How a piece joins the previous one: it continues its line, or it starts a line that may
// (0, 2, 4) or may never (1) be joined to the previous one.
inline constexpr std::uint8_t SeparateurNonJoignable = 1, SeparateurMemeLigne = 3;

struct TypeInfoCours {
  std::string Texte;
  std::uint8_t Style = 0;  // StyleGras, StyleItalique, StyleSouligne, StyleBarre
  std::uint8_t Separateur = 0;
  bool operator==(const TypeInfoCours&) const = default;
};
using TypeInfosCours = std::vector<TypeInfoCours>;

struct TypeSolutionFormatImp {
  std::int32_t Hauteur = 0;             // font height in device pixels; 0: no fit
  std::vector<TPointImp> Positions;     // top-left of each piece's text
};

// Gives the cross-reference number of a content a cell cannot show (the grid printable).
class INumeroRenvoi {
 public:
  virtual std::uint32_t NumeroRenvoi(const TypeInfosCours& contenu) = 0;

 protected:
  ~INumeroRenvoi() = default;
};

enum class TAlignementContenu : std::uint8_t { Centre = 0, Gauche = 1, Droite = 2 };

class TFormatteurContenu {
 public:
  // Corner labels' sizes in pixels: top-left, top-right, bottom-left, bottom-right (0: none).
  using TypeCoins = std::array<TTailleImp, 4>;
  // One flag per piece: it stays on the line of the previous piece.
  using TypeLignes = std::vector<bool>;
  struct TypeEssai {
    std::uint8_t Debordement = 0;  // 0 fitted, 1 too wide, 2 too tall, 3 ran over a corner label
    bool HauteurReduite = false, LargeurReduite = false;
  };

  // numeros: the grid printable's numbering of cross-references; none for other printables.
  TFormatteurContenu(TCanevasImp& canevas, const TImprimable& imprimable, const TypeCoins& coins, const TRect& rect,
                     INumeroRenvoi* numeros = nullptr);

  TAlignementContenu Alignement = TAlignementContenu::Centre;
  const TRect& Cadre() const { return cadre_; }

  void Dessiner(const TypeInfosCours& contenu);
  TypeSolutionFormatImp Resoudre(const TypeInfosCours& contenu, std::int32_t minimum);
  // mode 1 splits lines, mode 0 joins them.
  void Varier(const TypeInfosCours& contenu, const TypeLignes& lignes, TypeSolutionFormatImp& solution,
              std::uint8_t mode, std::int32_t minimum);
  TypeEssai Essayer(const TypeInfosCours& contenu, const TypeLignes& lignes, TypeSolutionFormatImp& solution,
                    std::int32_t minimum, std::int32_t hauteur);
  static bool Couper(const TypeInfosCours& contenu, TypeLignes& lignes);
  static bool Joindre(const TypeInfosCours& contenu, TypeLignes& lignes);
  static bool Modifier(const TypeInfosCours& contenu, TypeLignes& lignes, std::uint8_t mode);
  void DessinerMarque(std::uint32_t numero);
  void DessinerSolution(const TypeInfosCours& contenu, const TypeSolutionFormatImp& solution);

 private:
  std::int32_t HauteurSouhaitee() const;
  void Styler(std::int32_t hauteur, std::uint8_t style);

  TCanevasImp& canevas_;
  const TImprimable& imprimable_;
  TypeCoins coins_;
  TRect cadre_;
  INumeroRenvoi* numeros_;  // not owned
};

}  // namespace brevanor
