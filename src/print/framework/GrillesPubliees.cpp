/*
 * Turns the cross-references a printable keeps pending into HTML or plain text for published pages
 * and mail bodies. The publishing functions share one walk over a key range, which hands each
 * pending grid that has references to a callback and then removes it from the printable, so a
 * second call on the same range finds those grids gone. Texts and titles put into HTML pass
 * through one escaping function, and the font name through a filter of its own.
 */
#include "print/framework/GrillesPubliees.h"

#include <algorithm>

#include "core/services/EntitesSgml.h"
#include "print/framework/GrilleImprimable.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TRenvoisGrillePubliee, TObject)
BV_DEFINIR_CLASSE(TGrillePubliee, TObject)

namespace {

constexpr std::string_view publieeLigne = "\r\n";

// The font name kept to letters, digits, spaces and hyphens (else "Arial").
std::string publieeNomPolice(std::string_view nom) {
  // The name lands inside a double-quoted style attribute, where a quote or semicolon would end
  // the value early. "Times New Roman" passes; an empty name or an accented letter, whose UTF-8
  // bytes fall outside these ranges, gives "Arial".
  const bool sur = !nom.empty() && std::all_of(nom.begin(), nom.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
  });
  return sur ? std::string(nom) : "Arial";
}

std::string publieeTable(const TPoliceImpression& p) {
  return "<table style=\"font-family:" + publieeNomPolice(p.Nom) + ";font-size:" + std::to_string(p.TailleSouhaitee) +
         "px\">";
}

// The pending grids among the keys from the first to the last, in increasing order.
template <class F>
void publieeParcourir(TImprimableGrille& imprimable, const std::vector<std::uint32_t>& cles, F&& f) {
  // Only the two ends of the array count: {5, 9} also takes a pending grid 7, and {9, 5} takes
  // nothing.
  if (cles.empty() || cles.back() < cles.front()) return;
  for (std::uint32_t cle : imprimable.Renvois.ClesEnAttente(cles.front(), cles.back())) {
    const TRenvoisCoursGrille* g = imprimable.Renvois.RenvoisGrille(cle);
    // A grid whose last number is 0 has nothing to write and is left pending.
    if (g == nullptr || g->DernierNumero() == 0) continue;
    f(*g);
    // Comes last because f reads the grid through g; if f throws, the grid stays pending.
    imprimable.Renvois.RetirerGrille(cle);
  }
}

}  // namespace

std::string TexteHTMLImp(std::string_view texte) {
  std::string e = EchapperSgml(texte, true), t;
  for (char c : e) {
    // Replaced after EchapperSgml, which would otherwise escape the & of this reference too.
    if (c == '\'') t += "&#39;";
    else t += c;
  }
  TNoeudTexteSgml noeud(EntitesHtmlParDefaut(), 0);
  noeud.SetChaineUTF8(t);
  return noeud.GetChaine(CP_USASCII);
}

namespace {

// A reference's pieces joined by their separators: in HTML (styles as <b>, <i>, <u>, texts
// escaped) or as plain text.
std::string publieeTexteRenvoi(const TRenvoisCoursGrille& renvois, std::uint32_t numero, bool html) {
  const TInfosCours* infos = renvois.Renvoi(numero);
  if (infos == nullptr) return {};
  std::string t;
  bool premier = true;
  for (const TypeInfoCours& p : infos->Infos.empty() ? TypeInfosCours{} : infos->Infos) {
    // A separator belongs to the piece it precedes, so the first piece's is ignored: "Maths" then
    // "Salle 3" with separator 3 gives "Maths, Salle 3;". Values other than 2 and 3 join the
    // pieces directly.
    if (!premier) t += p.Separateur == 2 ? " - " : p.Separateur == 3 ? ", " : "";
    premier = false;
    if (!html) {
      t += p.Texte;
      continue;
    }
    std::string ouvre, ferme;
    // Each closing tag goes in front of those already collected, so that the tags nest: with bold
    // and italic, i closes before b.
    if (p.Style & StyleGras) ouvre += "<b>", ferme = "</b>" + ferme;
    if (p.Style & StyleItalique) ouvre += "<i>", ferme = "</i>" + ferme;
    if (p.Style & StyleSouligne) ouvre += "<u>", ferme = "</u>" + ferme;
    t += ouvre + TexteHTMLImp(p.Texte) + ferme;
  }
  if (!t.empty()) t += ";";
  return t;
}

}  // namespace

std::string TexteRenvoiHTML(const TRenvoisCoursGrille& renvois, std::uint32_t numero) {
  return publieeTexteRenvoi(renvois, numero, true);
}

void RenvoiHTML(const TRenvoisCoursGrille& renvois, std::uint32_t numero, std::string& html) {
  const TInfosCours* infos = renvois.Renvoi(numero);
  std::string t;
  bool premier = true;
  // A number without a reference still gets its table row, with an empty text cell.
  if (infos != nullptr)
    for (const TypeInfoCours& p : infos->Infos) {
      if (!premier) {
        t += publieeLigne;
        t += p.Separateur == 2 ? " - " : p.Separateur == 3 ? ", " : "";
      }
      premier = false;
      std::string styles;
      if (p.Style & StyleGras) styles += "font-weight:bold; ";
      if (p.Style & StyleItalique) styles += "font-style:italic; ";
      if (p.Style & StyleSouligne) styles += "text-decoration:underline; ";
      if (styles.empty()) t += TexteHTMLImp(p.Texte);
      else
        t += std::string(publieeLigne) + "<font style=\"" + styles + "\">" + std::string(publieeLigne) +
             TexteHTMLImp(p.Texte) + std::string(publieeLigne) + "</font>";
    }
  if (!t.empty()) t += " ; ";
  html += std::string(publieeLigne) + "<tr><td width=\"20px\" valign=\"top\">(" + std::to_string(numero) + ")</td>" +
          std::string(publieeLigne) + "<td>" + std::string(publieeLigne) + t + std::string(publieeLigne) + "</td></tr>";
}

void PublierRenvois(TImprimableGrille& imprimable, const std::vector<std::uint32_t>& cles, TypePublicationRenvois& r) {
  publieeParcourir(imprimable, cles, [&](const TRenvoisCoursGrille& g) {
    std::vector<std::string> textes;
    for (std::uint32_t n : g.Numeros()) textes.push_back(TexteRenvoiHTML(g, n));
    r.Ajouter(TexteHTMLImp(g.Titre), std::move(textes));
  });
}

void PublierRenvoisTexte(TImprimableGrille& imprimable, const std::vector<std::uint32_t>& cles,
                         TypePublicationRenvois& r) {
  publieeParcourir(imprimable, cles, [&](const TRenvoisCoursGrille& g) {
    std::vector<std::string> textes;
    for (std::uint32_t n : g.Numeros()) textes.push_back(publieeTexteRenvoi(g, n, false));
    r.Ajouter(g.Titre, std::move(textes));
  });
}

std::string RenvoisHTML(TImprimableGrille& imprimable, const std::vector<std::uint32_t>& cles, bool avecTitres) {
  const std::string ligne(publieeLigne), table = publieeTable(imprimable.Options().Police);
  std::string html = ligne + table;
  bool aucun = true;
  publieeParcourir(imprimable, cles, [&](const TRenvoisCoursGrille& g) {
    aucun = false;
    if (avecTitres)
      html += ligne + "<tr><td>" + ligne + "<font style=\"font-weight:bold; \">" + ligne + TexteHTMLImp(g.Titre) + ligne +
              "</font>" + ligne + "</td></tr>";
    // Each grid's references form an inner table held in a single row of the outer one, with the
    // same font style.
    html += ligne + "<tr><td>" + ligne + table + ligne;
    for (std::uint32_t n : g.Numeros()) RenvoiHTML(g, n, html);
    html += ligne + "</table>" + "</td></tr>";
  });
  // The outer table was opened before knowing whether a grid would come; with none it is dropped
  // and the result is empty.
  if (aucun) return {};
  return html + ligne + "</table>";
}

}  // namespace brevanor
