// The MEF list print's rows over the MEF list's contents.
#include "forecast/windows/models/ImpressionListeMEF.h"

#include <algorithm>

#include "forecast/windows/models/ListeMEFPrevision.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/courses/Mef.h"
#include "model/orders/TableGenre.h"
#include "ui/resources/models/ListeMEF.h"

namespace brevanor {

namespace {

using enum TCelluleImpression;
using enum TAlignementImpression;

// A Longueur of 0 sets no limit; with 50, a text of 60 characters keeps its first 50.
std::string impCoupe(std::string t, const TColonneImpression& c) {
  if (c.Longueur > 0 && t.size() > c.Longueur) t.resize(c.Longueur);
  return t;
}

}  // namespace

// The identifiers are matched as text in LignesImpressionMEF, so a column added or renamed here
// needs its branch there too, otherwise its cells print empty.
const std::array<TColonneImpression, 6> ColonnesImpressionMEF{{
    {"ColLibelleMEF", Texte, Gauche, 50},
    {"ColCode1MEF", Texte, Gauche, 50},
    {"ColEffectifMEF", Texte, Droite, 50},
    {"ColNiveauMEF", Texte, Gauche, 50},
    {"ColEffectifMEFParClasse", Texte, Droite, 50},
    {"ColCode2MEF", Texte, Gauche, 50},
}};

std::vector<TLigneImpression> LignesImpressionMEF(TNetBase* base) {
  std::vector<TLigneImpression> lignes;
  if (base == nullptr) return lignes;
  // The list table is shared with the screen; it is built again when there is none yet or when it
  // belongs to another base.
  if (TableListeMEF() == nullptr || TableListeMEF()->Genre.GetBase() != base) CreerTableListeMEF(base);
  TListeMEF& table = *TableListeMEF();
  // The screen's sort column back, whatever happens.
  struct TRetour {
    // The criterion is captured before the print's one replaces it. The destructor runs once the
    // returned rows are built, or while an exception unwinds, and the refill must follow the
    // assignment to take the restored criterion into account.
    TListeMEF& Table;
    std::uint8_t Critere;
    ~TRetour() {
      Table.CritereTri = Critere;
      RemplirListeMEF();
    }
  } retour{table, table.CritereTri};
  const std::uint8_t tri = SessionPrevision(base).ModeTriImpressionMEF;
  // No sort column, or a number beyond the list's columns, falls back to the label column.
  table.CritereTri = tri != ColMEFAucune && tri < NombreColonnesMEF ? tri : ColMEFLibelle;
  RemplirListeMEF();
  TModeleListeMEF textes(base, nullptr);
  for (std::uint32_t p = 1; p <= table.Contenu.NombreLignes(); ++p) {
    const std::uint32_t mef = table.Contenu.RessourceALaPosition(p);
    // A position without a MEF gives no row, and the numbers come from the rows already kept, so
    // they stay consecutive.
    if (mef == 0) continue;
    const TypeLigneListeMEF m = LireLigneListeMEF(base, mef);
    TLigneImpression l;
    l.Numero = static_cast<std::uint32_t>(lignes.size() + 1);
    l.Ressource = mef;
    for (const TColonneImpression& c : ColonnesImpressionMEF) {
      const std::string_view id = c.Identifiant;
      std::string t;
      if (id == "ColLibelleMEF") t = m.Libelle;
      else if (id == "ColCode1MEF") t = m.Code1;
      else if (id == "ColEffectifMEF") t = std::to_string(m.Effectif);
      else if (id == "ColNiveauMEF") t = textes.TexteCellule(mef, ColMEFNiveau);
      else if (id == "ColEffectifMEFParClasse") t = std::to_string(m.EffectifParClasse);
      else if (id == "ColCode2MEF") t = m.Code2;
      l.Textes.push_back(impCoupe(std::move(t), c));
    }
    lignes.push_back(std::move(l));
  }
  return lignes;
}

std::array<std::uint32_t, 3> TContenuImpressionMEF::Comptes() {
  TNetGenre* t = TMEF::Table(Base);
  const auto tous = static_cast<std::uint32_t>(t != nullptr ? NumerosSelonIndex(t, 0).size() : 0);
  return {static_cast<std::uint32_t>(SessionPrevision(Base).MEFsDuDetail.size()), tous, tous};
}

std::vector<TLigneImpression> TContenuImpressionMEF::Lignes(std::int32_t choix) {
  std::vector<TLigneImpression> lignes = LignesImpressionMEF(Base);
  if (choix != ChoixSelection) return lignes;
  const std::set<std::uint32_t>& choisis = SessionPrevision(Base).MEFsDuDetail;
  std::erase_if(lignes, [&](const TLigneImpression& l) { return choisis.count(l.Ressource) == 0; });
  // The numbers were given over the whole list: if only rows 2 and 5 are selected, they become 1
  // and 2.
  for (std::size_t i = 0; i < lignes.size(); ++i) lignes[i].Numero = static_cast<std::uint32_t>(i + 1);
  return lignes;
}

}  // namespace brevanor
