/*
 * Turns the sent SMS display into numbered print rows and draws them as a table closed by a total
 * cost band. ConstruireLignesSMS copies the lines and cuts their texts to length; AllerALigne then
 * picks the row that DessinerCelluleSMS reads through Courante. The count column exists only when
 * the display is grouped, so widths, positions and spans all depend on NombreColonnes, and Infos
 * must keep the same level from DefinirColonnes to the end of the drawing.
 */
#include "print/daily/SMSEnvoyesImp.h"

#include <cmath>

#include "kernel/Traduire.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "print/daily/SourcesListesImp.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableSMSEnvoyes, TImprimableOldListe)

namespace {

constexpr std::array<const char*, NombreColonnesSMS> smsTitres = {
    "WinAffSMSEnvoyesDate", "WinAffSMSEnvoyesClasse", "WinAffSMSEnvoyesDest", "WinAffSMSEnvoyesSMSType",
    "WinAffSMSEnvoyesTelDest", "WinAffSMSEnvoyesEtat", "WinAffSMSEnvoyesNb", "WinAffSMSEnvoyesCout"};
constexpr std::array<std::int32_t, NombreColonnesSMS> smsPoids = {150, 100, 150, 180, 100, 80, 50, 70};

}  // namespace

// Serves the lines and the total alike, so both show three decimals.
std::string TexteCoutSMS(double cout) { return platform::FormaterReelDecimales(cout, 3); }

// A named period prints under its name; the two dates stand in when the name is empty.
std::string TextePeriodeSMS(const IInfosAffichageSMSEnvoyes& infos) {
  const std::string nom = infos.LibellePeriode();
  return TraduireOuCle("WinConstPeriode") + " : " +
         (nom.empty() ? TextePeriodeListe(infos.DateDebut(), infos.DateFin()) : nom);
}

// The total row is added even when there are no lines, so the result has at least one row. Numbers
// follow the rows built, so a line that cannot be read leaves no gap.
std::vector<TLigneSMSImp> ConstruireLignesSMS(const IInfosAffichageSMSEnvoyes& infos) {
  std::vector<TLigneSMSImp> lignes;
  const auto ajouter = [&lignes](TGenreLigneSMSImp genre, std::uint8_t niveau,
                                 std::array<std::string, NombreColonnesSMS> textes) {
    TLigneSMSImp& l = lignes.emplace_back();
    l.Numero = static_cast<std::int32_t>(lignes.size());
    l.Genre = genre;
    l.Niveau = niveau;
    for (std::size_t i = 0; i < NombreColonnesSMS; ++i)
      l.Textes[i] = platform::PremiersCaracteres(textes[i], LongueursChampsSMS[i]);
  };
  const std::int32_t n = infos.NombreLignes();
  for (std::int32_t k = 1; k <= n; ++k) {
    TLigneSMSEnvoye s;
    if (!infos.Ligne(k, s)) continue;
    // Levels 1 to 3 are group lines, and they alone show a message count.
    const bool groupe = s.Niveau >= 1 && s.Niveau <= 3;
    ajouter(TGenreLigneSMSImp::Ligne, s.Niveau,
            {s.Date, s.Classe, s.Destinataire, s.TypeSMS, s.Telephone, s.Etat,
             groupe ? std::to_string(s.Nombre) : std::string(), TexteCoutSMS(s.Cout)});
  }
  ajouter(TGenreLigneSMSImp::Total, 0, {"", "", "", "", "", "", "", TexteCoutSMS(infos.CoutTotal())});
  return lignes;
}

// ---- The printable

std::int32_t TImprimableSMSEnvoyes::NombreColonnes() const {
  return Infos != nullptr && Infos->Niveau() != 0 ? 8 : 7;
}

void TImprimableSMSEnvoyes::DefinirColonnes() {
  const bool avecNombre = NombreColonnes() == 8;
  // The weights add up to 880, or 830 without the count column, whose share then goes to the
  // others.
  std::int32_t somme = 0;
  for (std::size_t i = 0; i < NombreColonnesSMS; ++i)
    if (i != 6 || avecNombre) somme += smsPoids[i];
  for (std::size_t i = 0; i < NombreColonnesSMS; ++i) {
    if (i == 6 && !avecNombre) continue;
    // Truncated, so the columns together cannot exceed the width: at a printable width of 190
    // without the count, a weight of 150 gives 285000 / 830, so 343.
    const auto largeur = static_cast<std::int32_t>(smsPoids[i] * 10 * LargeurImprimable() / somme);
    AjouterColonneDessin([this, i](TImprimableOldListe&, std::int32_t l, bool t, bool, const TRect& r,
                                   TCanevasImp& c) { DessinerCelluleSMS(l, t, i, r, c); },
                         largeur);
  }
}

// The pointer is into Lignes, which must stay unchanged while the row is drawn; a number out of
// range clears it.
void TImprimableSMSEnvoyes::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TImprimableSMSEnvoyes::DessinerCelluleSMS(std::int32_t ligne, bool titre, std::size_t colonne, const TRect& r,
                                               TCanevasImp& c) {
  constexpr std::uint8_t tous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  const std::int32_t n = NombreColonnes();
  // The 1-based position of the column among those present.
  const std::int32_t pos = static_cast<std::int32_t>(colonne) + 1 - (colonne == 7 && n == 7 ? 1 : 0);
  if (titre) {
    // The period takes title rows 0 and 1 across the table and is drawn once, from the first
    // column; the headings come in row 2.
    if (ligne == 0 && colonne == 0 && Infos != nullptr) {
      TRect t = r;
      EtendueColonnes(t, 1, n);
      EtendueLignes(t, 0, 1);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, t, "", false, DT_VCENTER | DT_SINGLELINE, TextePeriodeSMS(*Infos));
    } else if (ligne == 2) {
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, tous, DT_CENTER | DT_VCENTER,
                      TraduireOuCle(smsTitres[colonne]));
    }
    return;
  }
  if (Courante == nullptr) return;
  const TLigneSMSImp& l = *Courante;
  if (l.Genre == TGenreLigneSMSImp::Total) {
    // The first column paints the whole band, and the others must stay out of it or they would
    // cover it. The background goes first, then the label at the left and the cost at the right,
    // and the borders last.
    if (colonne != 0) return;
    TRect t = r;
    EtendueColonnes(t, 1, n);
    DessinerFond(c, t, true, Couleurs.Foncee);
    AppliquerPolice(c, clWhite, StyleGras);
    DessinerTexte(c, t, "", false, DT_VCENTER | DT_SINGLELINE, TraduireOuCle("FicAffSMSEnvoyesCoutTotal"));
    DessinerTexte(c, t, "", false, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, l.Textes[7]);
    DessinerBordures(c, t, clBlack, tous);
    return;
  }
  // The group lines' colours by level, and where a widened cell starts.
  struct TStyle {
    TColor Texte, Fond;
    std::uint8_t Gras;
  };
  const TStyle ligneSMS{clBlack, clWhite, 0};
  const std::array<TStyle, 4> groupes = {{{clWhite, Couleurs.Foncee, StyleGras},
                                          {clBlack, Couleurs.Moyen2, StyleGras},
                                          {clBlack, Couleurs.Claire, StyleGras},
                                          {clSilver, Couleurs.Light, StyleGras}}};
  // Any level outside 1 to 3 becomes 4, a plain SMS line, which also keeps the index into groupes
  // in range.
  const std::int32_t niveau = l.Niveau >= 1 && l.Niveau <= 3 ? l.Niveau : 4;
  TStyle style = ligneSMS;
  TRect t = r;
  if (niveau < 4) {
    // Level 2 with eight columns: column 0 repeats in silver, column 1 stretches over positions 2
    // to 6, columns 2 to 5 draw nothing, and the count and cost keep the group's colours.
    const auto debut = static_cast<std::size_t>(niveau - 1);  // the column widened on this level
    if (colonne >= 6) {
      style = groupes[debut];
    } else if (colonne < debut) {
      style = groupes[3];  // the month, or the class, repeated in silver
    } else if (colonne == debut) {
      style = groupes[debut];
      EtendueColonnes(t, pos, n - 2);
    } else {
      return;  // under the widened cell
    }
  }
  DessinerCellule(c, t, true, style.Texte, style.Gras, style.Fond, tous,
                  (colonne >= 6 ? DT_RIGHT : 0) | DT_VCENTER | DT_SINGLELINE, l.Textes[colonne]);
}

}  // namespace brevanor
