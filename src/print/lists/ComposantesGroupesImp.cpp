/*
 * Turns the groups of a data choice into printable rows and draws them cell by cell. A run starts
 * in LignesListe, which passes the computed-headcount flag to the printable, gathers the groups,
 * reads the column titles if none were given, and has the rows built page by page. Rows hold five
 * texts whose indexes are fixed: name 0, entered headcount 1, computed headcount 2, level 3,
 * occupation 4. The column definition and the drawing code address texts by those same indexes, so
 * the builder and the printable must agree on them and on the flag.
 */
#include "print/lists/ComposantesGroupesImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/models/StylesPolice.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ListeGroupes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableComposantesGroupes, TImprimableListeRessources)

std::vector<TLigneListeRessource> LignesComposantesGroupes(TNetBase* base, IServicesListeGroupes* services,
                                                           const TOptionsComposantesGroupes& options,
                                                           const std::vector<std::uint32_t>& groupes,
                                                           std::int32_t lignesParPage) {
  TPagesListe pages(lignesParPage, SorteVideComposantes);
  const std::int32_t l = pages.LignesParPage();
  // Each row gets five texts at once, so that indexes 0 to 4 can be assigned without a check. The
  // reference returned is for the row just added: fill it before adding another, since the growing
  // list may move its rows.
  const auto ligne = [&](std::int32_t sorte) -> TLigneListeRessource& {
    TLigneListeRessource& r = pages.Ajouter();
    r.Sorte = sorte;
    r.Textes.assign(5, std::string());
    return r;
  };
  // A position without a title gives an empty text, so a short title list is accepted.
  const auto titre = [&](std::size_t position) {
    return position < options.Titres.size() ? CouperTexteListe(options.Titres[position], 100) : std::string();
  };
  for (std::uint32_t g : groupes) {
    if (pages.Nombre() > 0) {
      ligne(SorteVideComposantes);
      ligne(SorteVideComposantes);
    }
    const std::uint32_t n = TRelationGroupeComposante::NombreComposantesGroupe(base, g);
    // Rows to reserve: titles, group line, component titles and n components make n + 3, or 2
    // without components; two more are added in both cases. With 40 lines a page and 10 components
    // the need is 15: after 25 used lines the group still fits (40), after 26 the page is
    // completed first (41). The blank lines above are already counted in the used ones.
    const std::int32_t besoin = n > 0 ? static_cast<std::int32_t>(n) + 5 : 4;
    if (l < besoin + pages.Nombre() % l) pages.CompleterPage();
    TLigneListeRessource& t = ligne(SorteTitresComposantes);
    if (options.EffectifsCalcules) {
      for (std::size_t i = 0; i < 5; ++i) t.Textes[i] = titre(i);
    } else {
      // Four titles are given without computed headcounts, but the level and the occupation still
      // live in texts 3 and 4. The third title therefore goes to text 3 and text 2 stays empty, as
      // no column prints it.
      constexpr std::size_t textes[] = {0, 1, 3, 4};
      for (std::size_t i = 0; i < 4; ++i) t.Textes[textes[i]] = titre(i);
    }
    TLigneListeRessource& gl = ligne(SorteGroupeComposantes);
    gl.Ressource = g;
    gl.GenreImp = GenreImpGroupe;
    gl.Textes[0] = CouperTexteListe(TAccesGroupes::GetNom(base, g), 100);
    gl.Textes[1] = TAccesGroupes::EffectifTexte(base, g);
    if (options.EffectifsCalcules) gl.Textes[2] = std::to_string(EffectifCalcule(base, GenreImpGroupe, g));
    // A number with no group behind it prints an empty level.
    gl.Textes[3] = TAccesGroupes::Existe(base, g) ? CouperTexteListe(TAccesGroupes::NiveauTexte(base, g), 100) : "";
    // Without services the occupation stays empty.
    if (services != nullptr) gl.Textes[4] = CouperTexteListe(services->TexteOccupation(GenreImpGroupe, g), 100);
    // Leaves out the component titles as well, which matches the 4 rows reserved above.
    if (n == 0) continue;
    TLigneListeRessource& tc = ligne(SorteTitresComposante);
    tc.Textes[0] = TraduireOuCle("FicImpRessourceGroupeComposanteComposante");
    tc.Textes[1] = TraduireOuCle("FicGroupNom");
    tc.Textes[4] = TraduireOuCle("FicGroupEff");
    (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, g, [&](std::uint8_t genre, std::uint32_t c) {
      // Other kinds of component get no row.
      if (genre != GenreImpClasse && genre != GenreImpPartie) return 0u;
      TLigneListeRessource& cl = ligne(SorteComposante);
      cl.Textes[1] = CouperTexteListe(genre == GenreImpClasse ? TAccesClasses::GetNom(base, c)
                                                              : TAccesPartiesDeClasse::GetNomFormate(base, c, 3),
                                      100);
      // The headcount goes in text 4 because that column is the last one in both layouts; texts 1
      // to 3 are merged into the name cell when drawn.
      cl.Textes[4] = std::to_string(EffectifRessourceNumero(base, genre, c));
      return 0u;
    });
  }
  // The explicit move is needed: a member of a local object is not moved implicitly on return and
  // the rows would be copied.
  return std::move(pages.Lignes);
}

std::vector<std::string> TitresColonnesGroupes(ICatalogueColonnes& catalogue, std::uint8_t type,
                                               const std::vector<std::string>& colonnes, bool effectifsCalcules) {
  std::vector<std::string> ids = colonnes;
  if (ids.empty()) {
    const auto id = [](std::uint8_t c) { return std::string(ColonnesGroupes[c]); };
    ids = effectifsCalcules ? std::vector<std::string>{id(ColGroupeNom), id(ColGroupeEffSaisi), id(ColGroupeEffCalcule),
                                                       id(ColGroupeNiv), id(ColGroupeOcc)}
                            : std::vector<std::string>{id(ColGroupeNom), id(ColGroupeEff), id(ColGroupeNiv), id(ColGroupeOcc)};
  }
  // Keeps titles and positions aligned: identifiers in excess are dropped and missing ones become
  // empty. Two identifiers with computed headcounts still give five titles, the last three empty.
  ids.resize(effectifsCalcules ? 5 : 4);
  std::vector<std::string> titres;
  for (const std::string& i : ids) {
    TLigneCatalogueColonne ligne;
    titres.push_back(!i.empty() && TrouverColonne(catalogue, type, listescatalogue::Groupes, i, ligne) ? ligne.TitreLong
                                                                                                      : std::string());
  }
  return titres;
}

// The weights add up to 1900 in both layouts, the entered headcount taking 470 when it stands
// alone instead of 235 + 235. A printable width of 190 gives u = 1, so the weights are then the
// widths themselves; at other widths the fractions are cut off, which keeps the total within the
// available width.
void TImprimableComposantesGroupes::DefinirColonnes() {
  const double u = LargeurImprimable() * 10.0 / 1900.0;
  const std::vector<std::pair<std::int32_t, std::int32_t>> colonnes =
      EffectifsCalcules ? std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 480}, {1, 235}, {2, 235}, {3, 475}, {4, 475}}
                        : std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 480}, {1, 470}, {3, 475}, {4, 475}};
  // Emptied first so that defining the columns again does not pile up indexes.
  TextesColonnes.clear();
  for (const auto& colonne : colonnes) {
    const std::int32_t texte = colonne.first;
    const std::int32_t poids = colonne.second;
    TextesColonnes.push_back(texte);
    // The callback keeps the text index and not the column's rank: in the four-column layout the
    // third column prints text 3.
    AjouterColonneDessin(
        [this, texte](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCellule(texte, r, c);
        },
        static_cast<std::int32_t>(poids * u));
  }
}

// Called only when there is a current row, which the column callback checks before.
void TImprimableComposantesGroupes::DessinerCellule(std::int32_t texte, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteVideComposantes) return;
  // The columns of texts 2 to 4 as one cell.
  const std::int32_t derniere = EffectifsCalcules ? 4 : 3;
  // Etendu marks the cell that stretches over the merged columns; Rien marks a cell that must not
  // be drawn, mostly because the stretched one covers it and painting it would erase part of the
  // name.
  struct TForme {
    TColor Fond;
    std::uint8_t Style;
    std::uint32_t Alignement;
    bool Etendu, Rien;
  };
  TForme f{clWhite, 0, 0, false, false};
  switch (l.Sorte) {
    case SorteTitresComposantes: f = {clGray, StyleGras, DT_CENTER, false, false}; break;
    case SorteGroupeComposantes:
      f = texte == 0 ? TForme{clWhite, 0, 0, false, false} : TForme{clWhite, StyleGras, DT_RIGHT, false, false};
      break;
    case SorteTitresComposante:
      f = {clSilver, StyleGras, DT_CENTER, texte == 1, texte == 2 || texte == 3};
      break;
    // A component line leaves its first cell bare, without background or border, which indents the
    // components under their group.
    default:
      f = texte == 4 ? TForme{clWhite, StyleGras, DT_RIGHT, false, false}
                     : TForme{clWhite, 0, 0, texte == 1, texte != 1};
      break;
  }
  if (f.Rien) return;
  TRect r = cellule;
  // Columns are numbered from 1 here, texts from 0. The merged cell runs from column 2 to the one
  // before last, so column 5, or 4 without computed headcounts, remains for the headcount.
  if (f.Etendu) EtendueColonnes(r, 2, derniere);
  DessinerFond(c, r, true, f.Fond);
  AppliquerPolice(c, clBlack, f.Style);
  const std::int32_t marge = c.LargeurTexte("i");
  // The right edge is held at or after the left one, so a cell narrower than two margins gives an
  // empty rectangle and not an inverted one.
  TRect t{r.Left + marge, r.Top, std::max(r.Left + marge, r.Right - marge), r.Bottom};
  const std::size_t i = static_cast<std::size_t>(texte);
  DessinerTexte(c, t, "", false, f.Alignement, i < l.Textes.size() ? std::string_view(l.Textes[i]) : "");
  DessinerBordures(c, r, clBlack, BordureHaut | BordureDroite | BordureBas | BordureGauche);
}

const TDeclarationListeRessource DeclarationComposantesGroupes{
    "TFicheImpRessourceGroupeComposante",
    0,
    0,
    "FicImpRessourceGroupeComposantePartiesDesGroupes",
    "FicImpRessourceGroupeComposanteTitreFenetre",
    553,
    440,
    false,
    false,
    "FicImpRessourceGroupeComposanteSelectionnezUnGroupe",
    nullptr,
};

TContenuComposantesGroupesImp::TContenuComposantesGroupesImp(TNetBase* base, ISourcesRessourcesImp& sources,
                                                             IServicesListeGroupes* services,
                                                             TOptionsComposantesGroupes options)
    : TContenuMembreListe(base, {}, {}), Sources(sources), Services(services), Options(std::move(options)) {}

// Counts group entries only, by the same test LignesListe uses to pick them, so the counts agree
// with what is printed.
std::array<std::uint32_t, 3> TContenuComposantesGroupesImp::Comptes() {
  std::array<std::uint32_t, 3> n{};
  for (std::uint8_t choix = 0; choix < 3; ++choix)
    for (const TEntreeRessourceImp& e : Sources.Liste(ChoixListeImpGroupes, choix)) n[choix] += e.Genre == GenreImpGroupe;
  return n;
}

std::string TContenuComposantesGroupesImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase*) {
  return Comptes()[2] == 0 ? TraduireOuCle(d.CleRefus) : std::string();
}

// LignesListe receives neither the catalogue nor the type, so both are noted here before the base
// class creates the printable. The catalogue is held by pointer and must outlive the later runs.
TImprimableListeRessources& TContenuComposantesGroupesImp::CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                                                            ICatalogueColonnes& catalogue,
                                                                            std::uint8_t mode) {
  Catalogue = &catalogue;
  Type = mode;
  return TContenuMembreListe::CreerImprimable(rapport, liste, catalogue, mode);
}

std::vector<TLigneListeRessource> TContenuComposantesGroupesImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr) return {};
  // The printable must have the same flag as the row builder, or its columns would not match the
  // texts filled.
  Imprimable->EffectifsCalcules = Options.EffectifsCalcules;
  std::vector<std::uint32_t> groupes;
  for (const TEntreeRessourceImp& e : Sources.Liste(ChoixListeImpGroupes, static_cast<std::uint8_t>(choix)))
    if (e.Genre == GenreImpGroupe) groupes.push_back(e.Numero);
  // Works on a copy: titles read from the catalogue are not stored in Options, so the next run
  // reads them again.
  TOptionsComposantesGroupes o = Options;
  if (o.Titres.empty() && Catalogue != nullptr)
    o.Titres = TitresColonnesGroupes(*Catalogue, Type, o.Colonnes, o.EffectifsCalcules);
  return LignesComposantesGroupes(Base, Services, o, groupes, Imprimable->LignesParPage);
}

}  // namespace brevanor
