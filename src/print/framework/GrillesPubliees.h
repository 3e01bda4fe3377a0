#pragma once
// Grids published as web pages or sent by e-mail: per grid the name of its files and its
// cross-references as HTML texts, and the two HTML forms of the cross-references (a list of
// texts per grid for the publication, a table for mail bodies). Every text put into HTML is
// escaped and in US-ASCII, characters outside it as character references.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/ContenuGrille.h"

namespace brevanor {

class TImprimableGrille;

struct TypeInfosContenuBlocRenvois {
  std::string Titre;
  std::vector<std::string> Textes;
  bool operator==(const TypeInfosContenuBlocRenvois&) const = default;
};

struct TypePublicationRenvois {
  std::vector<TypeInfosContenuBlocRenvois> Blocs;
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Blocs.size()); }
  void Vider() { Blocs.clear(); }
  std::int32_t Ajouter(std::string titre, std::vector<std::string> textes) {
    Blocs.push_back({std::move(titre), std::move(textes)});
    return Nombre() - 1;
  }
};

class TRenvoisGrillePubliee : public TObject {
  BV_CLASSE(TRenvoisGrillePubliee)

 public:
  TPoliceImpression Police{8, 3, "Arial"};
  TypePublicationRenvois Contenu;
};

class TGrillePubliee : public TObject {
  BV_CLASSE(TGrillePubliee)

 public:
  explicit TGrillePubliee(std::string nom) : Nom(std::move(nom)) {}
  const std::string Nom;
  TRenvoisGrillePubliee Renvois;
  void SetRenvois(const TypePublicationRenvois& r) { Renvois.Contenu = r; }
};

class TListeGrillesPubliees {
 public:
  void Ajouter(TPossede<TGrillePubliee> g) { grilles_.push_back(std::move(g)); }
  std::int32_t Nombre() const { return static_cast<std::int32_t>(grilles_.size()); }
  TGrillePubliee& Grille(std::int32_t i) const { return *grilles_.at(static_cast<std::size_t>(i)); }

 private:
  std::vector<TPossede<TGrillePubliee>> grilles_;
};

// The text with & < > " ' as character references, then in US-ASCII (others as references).
std::string TexteHTMLImp(std::string_view texte);
// A reference as simple HTML text: its pieces in <b>, <i>, <u>, ";" at the end.
std::string TexteRenvoiHTML(const TRenvoisCoursGrille& renvois, std::uint32_t numero);
// A reference as a table row appended to the HTML.
void RenvoiHTML(const TRenvoisCoursGrille& renvois, std::uint32_t numero, std::string& html);
// The pending references of the keys from the first to the last of the array, removed from
// the printable once written.
void PublierRenvois(TImprimableGrille& imprimable, const std::vector<std::uint32_t>& cles, TypePublicationRenvois& r);
// The same as plain texts (the pieces joined, no markup): for a page that escapes them itself.
void PublierRenvoisTexte(TImprimableGrille& imprimable, const std::vector<std::uint32_t>& cles,
                         TypePublicationRenvois& r);
std::string RenvoisHTML(TImprimableGrille& imprimable, const std::vector<std::uint32_t>& cles, bool avecTitres);

}  // namespace brevanor
