/*
 * Turns the councils of a session into flat rows for three prints: a list, a table of time slots
 * by president, and one convocation per council. The councils are first chosen from the session,
 * then handed to one of the row makers, which ask the session for the names they need. Page breaks
 * are not stored: a row's place on its page is the number of rows before it modulo the rows per
 * page. Rows must therefore be appended in print order, and blank rows are real rows that push
 * what follows onto the next page.
 */
#include "print/lists/councils/ConseilsListeImp.h"

#include <algorithm>
#include <map>
#include <set>

#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionBloc.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

std::string clsCouper(std::string_view t, std::size_t n) { return platform::PremiersCaracteres(t, n); }

// Text made only of blanks comes back empty, so the callers also use this to test whether a
// civility or a first name is really filled in.
std::string clsRogner(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(' ');
  return std::string(t.substr(debut, fin - debut + 1));
}

// A civility and a name: "civility name", the name alone without civility.
std::string clsCiviliteNom(const std::string& civilite, const std::string& nom) {
  return clsRogner(civilite).empty() ? nom : civilite + " " + nom;
}

// A date of 0 means "no date" and gives an empty text; without the test it would be formatted like
// a real day.
std::string clsDate(std::string_view format, double date, const platform::TParametresRegionaux& regional) {
  return date == 0 ? std::string() : platform::FormaterDate(format, date, regional);
}

}  // namespace

// Choice 0 takes the selected councils, 1 the extracted ones, any other value the whole session.
std::vector<TConseilSessionImp> ConseilsChoisis(const IConseilsSessionImp& conseils,
                                               const IAffichageConseilsImp& affichage, std::int32_t choix) {
  std::vector<TConseilSessionImp> tous = conseils.ConseilsSession();
  std::vector<TConseilSessionImp> r;
  if (choix == 0) {
    // Positions count from 1 in the session's own order, and the result follows the order of the
    // selection. A position outside the session, such as one left from a longer list, is ignored.
    for (std::int32_t p : affichage.PositionsSelectionnees())
      if (p >= 1 && static_cast<std::size_t>(p) <= tous.size()) r.push_back(tous[static_cast<std::size_t>(p) - 1]);
  } else if (choix == 1) {
    // The extracted councils are taken to be the first ones of the session. The count is held
    // between 0 and the session's size, so a negative count gives none.
    const auto n = std::min<std::size_t>(tous.size(), static_cast<std::size_t>(std::max(0, affichage.NombreConseilsExtraits())));
    r.assign(tous.begin(), tous.begin() + static_cast<std::ptrdiff_t>(n));
  } else {
    r = std::move(tous);
  }
  return r;
}

// ---- Dates

std::string FormatDateConseil(TUsageDateConseil usage, bool chiffree, bool avecJour) {
  std::string suffixe;
  std::string prefixe = avecJour ? "dddd" : "";
  switch (usage) {
    case TUsageDateConseil::Liste: suffixe = chiffree ? " dd/mm/yy" : " dd mmmm yy"; break;
    case TUsageDateConseil::TableauCourte:
      suffixe = chiffree ? " dd/mm/yy" : " dd mmm yy";
      if (avecJour) prefixe = "ddd";
      break;
    case TUsageDateConseil::TableauLongue:
    case TUsageDateConseil::Convocation: suffixe = chiffree ? " dd/mm/yyyy" : " dd mmmm yyyy"; break;
  }
  // The suffixes start with a blank to separate them from the day name. Without a day name that
  // blank would lead the format, hence the trim: a list date in figures gives "dd/mm/yy", or "dddd
  // dd/mm/yy" with the day.
  return clsRogner(prefixe + suffixe);
}

// Tries formats from the longest to the shortest and returns the first whose text, with an "X" on
// each side as margin, is narrower than the column. Without a measuring function the longest is
// returned.
std::string FormatDateColonneConseil(bool chiffree, bool avecJour, double date, std::int32_t largeur,
                                     const std::function<std::int32_t(std::string_view)>& mesure,
                                     const platform::TParametresRegionaux& regional) {
  std::vector<std::string> formats{FormatDateConseil(TUsageDateConseil::Liste, chiffree, avecJour)};
  if (chiffree && avecJour) formats.push_back("ddd dd/mm/yy");
  if (!chiffree && !avecJour) formats.push_back("dd mmm yy");
  if (!chiffree && avecJour) formats.insert(formats.end(), {"ddd dd mmmm yy", "ddd dd mmm yy"});
  // The last format is not measured, being the fallback whatever its width. In figures with the
  // day, "dddd dd/mm/yy" is measured and "ddd dd/mm/yy" is taken if it is too wide; in figures
  // without the day there is only one format and nothing is measured.
  for (std::size_t i = 0; i + 1 < formats.size(); ++i)
    if (!mesure || mesure("X" + platform::FormaterDate(formats[i], date, regional) + "X") < largeur) return formats[i];
  return formats.back();
}

// ---- List rows

std::vector<TLigneListeConseil> LignesListeConseils(const IConseilsSessionImp& session,
                                                    const std::vector<TConseilSessionImp>& conseils,
                                                    const TOptionsConseils& options, std::int32_t lignesParPage,
                                                    const TMesureDatesListeConseil& mesure,
                                                    const platform::TParametresRegionaux& regional) {
  // At least 1, because the row count is divided by it below.
  const std::int32_t r = std::max(1, lignesParPage);
  // One council with a second principal teacher is enough to give every council two rows, which
  // keeps the row height of the list regular: 3 councils then make 6 rows.
  const bool paires = std::any_of(conseils.begin(), conseils.end(),
                                  [](const TConseilSessionImp& c) { return c.SecondProfPrincipal != 0; });
  std::vector<TLigneListeConseil> lignes;
  // A column that is not printed has no width to fit, so its date takes the plain list format
  // without measuring.
  const auto format = [&](bool imprimee, std::int32_t largeur, double date) {
    return imprimee ? FormatDateColonneConseil(options.DateChiffree, options.DateAvecJour, date, largeur, mesure.Mesure,
                                               regional)
                    : FormatDateConseil(TUsageDateConseil::Liste, options.DateChiffree, options.DateAvecJour);
  };
  // Appends one council, as a single row (Paire 0) or as two (Paire 1, then 2). The number is
  // taken before the row is pushed, hence the + 1.
  const auto ajouter = [&](const TConseilSessionImp& c, std::uint32_t professeur) {
    TLigneListeConseil l;
    l.Numero = static_cast<std::int32_t>(lignes.size()) + 1;
    l.Professeur = professeur;
    l.Paire = paires ? 1 : 0;
    l.Donnee = true;
    l.Couleur = c.Conseil.Couleur;
    l.Classe = clsCouper(c.Classes, 16);
    l.Etat = c.Conseil.Etat;
    l.Date = clsCouper(clsDate(format(mesure.DateImprimee, mesure.LargeurDate, c.Date), c.Date, regional), 50);
    // The closing date is fitted to its own column, so it may end up in a shorter format than the
    // council's date on the same row.
    if (c.Conseil.DateCloture != 0)
      l.Cloture = clsCouper(
          clsDate(format(mesure.ClotureImprimee, mesure.LargeurCloture, c.Conseil.DateCloture), c.Conseil.DateCloture,
                  regional),
          50);
    l.Heure = clsCouper(c.HeureDebut, 50);
    l.Duree = clsCouper(c.Duree, 50);
    if (c.President != 0 && !c.Conseil.NomPresident.empty()) {
      std::string p = clsCiviliteNom(c.Conseil.CivilitePresident, c.Conseil.NomPresident);
      if (!clsRogner(c.PrenomPresident).empty()) p += " " + c.PrenomPresident;
      l.President = clsCouper(p, 50);
    }
    l.Salle = clsCouper(c.Salles, 50);
    if (c.PremierProfPrincipal != 0) l.ProfPrincipal = clsCouper(session.NomProfesseur(c.PremierProfPrincipal, 5), 50);
    lignes.push_back(std::move(l));
    if (!paires) return;
    // The second row carries only the second principal teacher. It is added even when this council
    // has none, so that the pairs stay aligned.
    TLigneListeConseil s;
    s.Numero = static_cast<std::int32_t>(lignes.size()) + 1;
    s.Professeur = professeur;
    s.Paire = 2;
    s.Donnee = true;
    if (c.SecondProfPrincipal != 0) s.ProfPrincipal = clsCouper(session.NomProfesseur(c.SecondProfPrincipal, 5), 50);
    lignes.push_back(std::move(s));
  };
  if (!options.UneListeParProf) {
    for (const TConseilSessionImp& c : conseils) ajouter(c, 0);
    return lignes;
  }
  // The set keeps each teacher once, in ascending number and not in name order. A council without
  // teachers appears in nobody's list.
  std::set<std::uint32_t> professeurs;
  for (const TConseilSessionImp& c : conseils) professeurs.insert(c.Professeurs.begin(), c.Professeurs.end());
  for (std::uint32_t p : professeurs) {
    for (const TConseilSessionImp& c : conseils)
      if (std::find(c.Professeurs.begin(), c.Professeurs.end(), p) != c.Professeurs.end()) ajouter(c, p);
    // Blank rows fill the teacher's last page so that the next teacher starts on a new one: with
    // 20 rows per page, 5 single-row councils are followed by 15 blanks. A list that ends exactly
    // on a page adds none.
    while (lignes.size() % static_cast<std::size_t>(r) != 0) {
      TLigneListeConseil vide;
      vide.Numero = static_cast<std::int32_t>(lignes.size()) + 1;
      lignes.push_back(vide);
    }
  }
  return lignes;
}

// ---- Table rows

std::vector<std::uint32_t> PresidentsTableauConseils(const std::vector<TConseilSessionImp>& conseils) {
  // Distinct presidents of the dated councils, in ascending number. President 0 stands for
  // councils without one and so comes first when there is any; councils without a date are left
  // out, as they have no slot in the table.
  std::set<std::uint32_t> presidents;
  for (const TConseilSessionImp& c : conseils)
    if (c.Date != 0) presidents.insert(c.President);
  return {presidents.begin(), presidents.end()};
}

// Uses the same president list as the table rows, so the two agree: 7 presidents at 3 per page
// give 3 columns, 2 presidents give 2, and no dated council gives 0.
std::int32_t NombreColonnesPresidents(const std::vector<TConseilSessionImp>& conseils, std::int32_t parPage) {
  return std::min(parPage, static_cast<std::int32_t>(PresidentsTableauConseils(conseils).size()));
}

std::vector<TLigneTableauConseil> LignesTableauConseils(const IConseilsSessionImp& session,
                                                        const std::vector<TConseilSessionImp>& conseils,
                                                        const TOptionsConseils& options, std::int32_t lignesParPage,
                                                        const platform::TParametresRegionaux& regional) {
  const std::int32_t r = std::max(1, lignesParPage);
  // The upper bound matters for memory as well as layout, since the cells are held in arrays of
  // MaxPresidentsConseil elements indexed up to n - 1.
  const std::int32_t n = std::clamp(options.PresidentsParPage, 1, MaxPresidentsConseil);
  // The time slots in (day, place) order, each with its councils and whether a president has
  // two of them.
  struct TCreneau {
    std::string Heure;
    std::vector<const TConseilSessionImp*> Conseils;
    bool DoubleReservation = false;
  };
  // The slots hold pointers into the caller's councils, which must not be changed while the rows
  // are built.
  std::map<std::pair<double, std::uint32_t>, TCreneau> creneaux;
  for (const TConseilSessionImp& c : conseils) {
    if (c.Date == 0) continue;
    // Councils of the same day and place share one slot; the hour shown is that of the first
    // council met.
    auto [it, nouveau] = creneaux.try_emplace({c.Date, c.Conseil.Place});
    if (nouveau) it->second.Heure = clsCouper(c.HeureDebut, 6);
    // The comparison runs before the council itself is added, otherwise it would match itself and
    // mark every slot as double-booked.
    for (const TConseilSessionImp* autre : it->second.Conseils)
      if (autre->President == c.President) it->second.DoubleReservation = true;
    it->second.Conseils.push_back(&c);
  }
  const std::vector<std::uint32_t> presidents = PresidentsTableauConseils(conseils);
  const auto p = static_cast<std::int32_t>(presidents.size());
  const std::string hors = "*Hors tableau*";
  const std::string formatCourt = FormatDateConseil(TUsageDateConseil::TableauCourte, options.DateChiffree, options.DateAvecJour);
  const std::string formatLong = FormatDateConseil(TUsageDateConseil::TableauLongue, options.DateChiffree, options.DateAvecJour);
  std::vector<TLigneTableauConseil> lignes;
  // The row is added before it is numbered, so its number is simply the new size. The returned
  // reference is good only until the next row is added, which may move the whole vector.
  const auto nouvelle = [&](std::uint8_t sorte) -> TLigneTableauConseil& {
    TLigneTableauConseil& l = lignes.emplace_back();
    l.Numero = static_cast<std::int32_t>(lignes.size());
    l.Sorte = sorte;
    return l;
  };
  const auto completer = [&] {
    while (lignes.size() % static_cast<std::size_t>(r) != 0) nouvelle(SorteTableauVide);
  };
  // Each turn prints all the slots for the next n presidents, starting on a new page. With 7
  // presidents and n = 3 the blocks start at 0, 3 and 6, and the last one has one president and
  // two columns marked as outside the table.
  for (std::int32_t b = 0; b < p; b += n) {
    const auto entete = [&] {
      TLigneTableauConseil& l = nouvelle(SorteTableauEntete);
      for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t k = b + i;
        if (k >= p) {
          l.HorsTableau[static_cast<std::size_t>(i)] = true;
          l.Cellules[static_cast<std::size_t>(i)] = {hors};
          continue;
        }
        const std::uint32_t numero = presidents[static_cast<std::size_t>(k)];
        std::string texte;
        if (numero == 0) {
          texte = TraduireOuCle("FicImpConseilsListeSessionEtConseilAucun");
        } else {
          const TPersonneConseilImp pr = session.President(numero);
          texte = clsRogner(pr.Civilite).empty() ? pr.Nom : clsCouper(pr.Civilite + " ", 6) + pr.Nom;
          texte = clsCouper(texte, 36);
        }
        l.Cellules[static_cast<std::size_t>(i)] = {texte};
      }
    };
    bool premier = true;
    double jourPrecedent = 0;
    std::int32_t etenduePrecedente = 0, suitePrecedente = 0;
    for (const auto& [cle, creneau] : creneaux) {
      // A heading opens the block and each page reached by filling the previous one exactly.
      if (premier || lignes.size() % static_cast<std::size_t>(r) == 0) entete();
      premier = false;
      // The cells: every council of the president at this slot when he is 0 or the slot is
      // double-booked, else his first; one 33-character line each.
      std::array<std::vector<std::string>, MaxPresidentsConseil> cellules;
      std::array<bool, MaxPresidentsConseil> dehors{};
      std::int32_t suite = 0;
      for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t k = b + i;
        auto& cellule = cellules[static_cast<std::size_t>(i)];
        if (k >= p) {
          dehors[static_cast<std::size_t>(i)] = true;
          cellule = {hors};
          continue;
        }
        const std::uint32_t numero = presidents[static_cast<std::size_t>(k)];
        // The double booking is noted for the slot, not for a president. A president with a single
        // council there still gets one line, as only his own councils are picked.
        const bool plusieurs = numero == 0 || creneau.DoubleReservation;
        for (const TConseilSessionImp* c : creneau.Conseils) {
          if (c->President != numero) continue;
          std::string t = c->Classes;
          if (!c->Salles.empty()) t += " (" + c->Salles + ")";
          if (t.size() < LargeurCelluleConseil) t.append(LargeurCelluleConseil - t.size(), ' ');
          cellule.push_back(std::move(t));
          if (!plusieurs) break;
        }
        // The tallest cell decides how many extra rows the slot needs. The size is made signed
        // before the subtraction, so an empty cell gives -1 and leaves the starting 0 in place.
        suite = std::max(suite, static_cast<std::int32_t>(cellule.size()) - 1);
      }
      // Rows left on the page; a slot that does not fit goes under a new heading on the next.
      if (r - static_cast<std::int32_t>(lignes.size() % static_cast<std::size_t>(r)) < 1 + suite) {
        // With 20 rows per page and 18 used, 2 remain; a slot needing 3 adds 2 blanks and moves
        // under a new heading, while one needing 2 stays.
        completer();
        entete();
      }
      // Even a fresh page offers only r - 1 rows below its heading. With 10 rows per page, a slot
      // of 9 rows fits and one of 10 stops the print with an exception, as it could never be
      // placed.
      if (1 + suite > r - 1)
        throw EExceptionImpressionImpossibleEspace(
            TraduireOuCle("FicImpConseilsListeSessionEtConseilCreneauTropLong"));
      // The heading takes the first row of a page, so a remainder of 1 means that the slot comes
      // directly below it.
      const bool premierDeLaPage = lignes.size() % static_cast<std::size_t>(r) == 1;
      // Counts the rows between this slot and the first slot of the same day on this page. If the
      // first has 2 extra rows, the second gets 0 + 1 + 2 = 3; a new day or a new page starts
      // again from 0.
      const std::int32_t etendue =
          cle.first != jourPrecedent || premierDeLaPage ? 0 : etenduePrecedente + 1 + suitePrecedente;
      TLigneTableauConseil& l = nouvelle(SorteTableauCreneau);
      l.DateCourte = clsCouper(platform::FormaterDate(formatCourt, cle.first, regional), 50);
      l.DateLongue = clsCouper(platform::FormaterDate(formatLong, cle.first, regional), 50);
      l.Heure = creneau.Heure;
      l.Cellules = std::move(cellules);
      l.HorsTableau = dehors;
      l.LignesSuite = suite;
      l.EtendueJour = etendue;
      // These rows reserve the space for the cells' further lines, whose text stays in the slot's
      // row. They are added last because adding them may invalidate the reference l.
      for (std::int32_t i = 0; i < suite; ++i) nouvelle(SorteTableauVide);
      jourPrecedent = cle.first;
      etenduePrecedente = etendue;
      suitePrecedente = suite;
    }
    completer();
  }
  return lignes;
}

// Shrinks the table only when that brings it from exactly two pages down to one. From 1.0 it tries
// 0.9, 0.8 and so on to 0.2 and keeps the first, hence largest, factor that fits; if none does,
// the starting factor is returned unchanged.
double AjusterFacteurTableauConseils(double premier, const std::function<std::int32_t(double facteur)>& pages) {
  if (pages(premier) != 2) return premier;
  for (int i = 1; i <= 8; ++i) {
    // Computed from the starting factor at each step, so rounding errors do not add up.
    const double f = premier - 0.1 * i;
    if (pages(f) < 2) return f;
  }
  return premier;
}

// ---- Convocation rows

std::vector<TLigneConvocation> LignesConvocations(const IConseilsSessionImp& session,
                                                  const std::vector<TConseilSessionImp>& conseils,
                                                  const TOptionsConseils& options, std::int32_t lignesParPage,
                                                  const platform::TParametresRegionaux& regional) {
  const std::int32_t r = std::max(1, lignesParPage);
  std::vector<TLigneConvocation> lignes;
  const auto ajouter = [&](std::uint8_t sorte, std::string libelle = {}, std::string valeur = {},
                           std::string complement = {}) {
    TLigneConvocation l;
    l.Numero = static_cast<std::int32_t>(lignes.size()) + 1;
    l.Sorte = sorte;
    l.Libelle = clsCouper(libelle, 50);
    l.Valeur = clsCouper(valeur, 50);
    l.Complement = clsCouper(complement, 50);
    lignes.push_back(std::move(l));
  };
  const std::string formatDate = FormatDateConseil(TUsageDateConseil::Convocation, options.DateChiffree, options.DateAvecJour);
  // Each council starts at the top of a page, because the previous one is filled up with blank
  // rows at the end of its turn.
  for (const TConseilSessionImp& c : conseils) {
    // Writes the title block; suite adds the "continued" mark to the title when the block is
    // repeated on a later page.
    const auto entete = [&](bool suite) {
      std::string titre = c.Classes;
      if (suite) titre += " (" + TraduireOuCle("FicImpConseilsListeSessionEtConseilSuite") + ")";
      ajouter(SorteConvocTitre, {}, titre);
      ajouter(SorteConvocVide);
      std::string sousTitre;
      // Without a date the text is empty and the date part goes together with its " - ". The hours
      // then take one of three forms: start and end, start alone, or the duration when no start is
      // known.
      const std::string date = clsDate(formatDate, c.Date, regional);
      if (!date.empty()) sousTitre += TraduireOuCle("WinConstle") + " " + date + " - ";
      if (!c.HeureDebut.empty()) {
        if (!c.HeureFin.empty())
          sousTitre += TraduireOuCle("WinConstde") + " " + c.HeureDebut + " " + TraduireOuCle("WinConstA") + " " + c.HeureFin;
        else
          sousTitre += TraduireOuCle("WinConstA") + " " + c.HeureDebut;
      } else {
        sousTitre += TraduireOuCle("FicSaisieNumeriqueDuree") + " " + c.Duree;
      }
      ajouter(SorteConvocSousTitre, {}, sousTitre);
      if (!c.Salles.empty())
        ajouter(SorteConvocSousTitre, TraduireOuCle("FicImpConseilsListeSessionEtConseilSalle"), c.Salles);
      ajouter(SorteConvocVide);
    };
    // A page filled: the heading again, continued, and the next row names its section.
    bool repris = false;
    // To be called just before a row is written, and only if that row will really follow: it may
    // add a heading and sets repris, which the next section row uses up.
    const auto verifierSaut = [&] {
      if (lignes.size() % static_cast<std::size_t>(r) == 0) {
        entete(true);
        repris = true;
      }
    };
    struct TSection {
      std::string Libelle;
      bool Premier = true;
    };
    // The row kind with a label is used for the first row of a section and for the first row after
    // a repeated heading, so the reader of a new page knows which section continues. The label
    // text is passed in both cases; only the kind differs.
    const auto ligneSection = [&](TSection& s, const std::string& valeur, const std::string& complement = {}) {
      ajouter(s.Premier || repris ? SorteConvocSectionLibelle : SorteConvocSection, s.Libelle, valeur, complement);
      s.Premier = repris = false;
    };
    // Premier is still true when the section wrote no row, and then no separating blank is added
    // either, so an empty section leaves no trace.
    const auto finSection = [&](const TSection& s) {
      if (!s.Premier) ajouter(SorteConvocVide);
    };
    entete(false);
    // President.
    verifierSaut();
    TSection president{TraduireOuCle("FicImpConseilsListeSessionEtConseilPresident2Point")};
    if (c.President != 0 && !c.Conseil.NomPresident.empty())
      ligneSection(president, clsCiviliteNom(c.Conseil.CivilitePresident, c.Conseil.NomPresident));
    finSection(president);
    // Principal teachers: none without a first one.
    TSection principaux{TraduireOuCle("FicImpConseilsListeSessionEtConseilProfesseurPrincipal")};
    if (c.PremierProfPrincipal != 0) {
      ligneSection(principaux, session.NomProfesseur(c.PremierProfPrincipal, options.FormatProfesseur));
      if (c.SecondProfPrincipal != 0) {
        verifierSaut();
        ligneSection(principaux, session.NomProfesseur(c.SecondProfPrincipal, options.FormatProfesseur));
      }
    }
    finSection(principaux);
    // Teachers in name order, with the subjects they teach the class.
    std::vector<std::pair<std::string, std::uint32_t>> matieres;
    if (options.ImprimerMatieres) {
      // The pairs are sorted by subject name, then teacher. That puts repeats side by side, as
      // std::unique requires, and makes each teacher's subjects come out alphabetically: Maths,
      // Anglais, Maths gives "  (Anglais, Maths)".
      matieres = session.MatieresProfesseurs(c);
      std::sort(matieres.begin(), matieres.end());
      matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    }
    // Sorted on a copy, since the council is read-only here. Ranks are asked from the session, and
    // teachers of equal rank keep the council's order.
    std::vector<std::uint32_t> profs = c.Professeurs;
    std::stable_sort(profs.begin(), profs.end(), [&](std::uint32_t a, std::uint32_t b) {
      return session.RangProfesseur(a) < session.RangProfesseur(b);
    });
    TSection professeurs{TraduireOuCle("FicImpConseilsListeSessionEtConseilProfesseurs")};
    for (std::uint32_t p : profs) {
      verifierSaut();
      std::string liste;
      for (const auto& [nom, prof] : matieres)
        if (prof == p) liste += (liste.empty() ? "" : ", ") + nom;
      ligneSection(professeurs, session.NomProfesseur(p, options.FormatProfesseur),
                   liste.empty() ? std::string() : "  (" + liste + ")");
    }
    finSection(professeurs);
    // Delegates, parents and the other participants that exist.
    TSection delegues{TraduireOuCle("FicImpConseilsListeSessionEtConseilDelegues")};
    for (std::uint32_t e : c.Delegues) {
      const std::string nom = session.NomPrenomEleve(e);
      // Skipped before the page check, so that a delegate without a name cannot open a continued
      // page with nothing to put on it. The parents and other participants below follow the same
      // order.
      if (nom.empty()) continue;
      verifierSaut();
      ligneSection(delegues, nom);
    }
    finSection(delegues);
    TSection parents{TraduireOuCle("FicImpConseilsListeSessionEtConseilParentsEleves")};
    for (std::uint32_t g : c.Parents) {
      const TPersonneConseilImp pe = session.Responsable(g);
      if (pe.Nom.empty()) continue;
      verifierSaut();
      ligneSection(parents, clsCiviliteNom(pe.Civilite, pe.Nom));
    }
    finSection(parents);
    TSection autres{TraduireOuCle("FicImpConseilsListeSessionEtConseilAutres")};
    for (std::uint32_t a : c.Autres) {
      const TPersonneConseilImp pe = session.AutreParticipant(a);
      if (pe.Nom.empty()) continue;
      verifierSaut();
      std::string t = clsCiviliteNom(pe.Civilite, pe.Nom);
      // The function is added before the cut to 50 characters, so a long name shortens the
      // function first.
      if (!pe.Fonction.empty()) t += " - " + pe.Fonction;
      ligneSection(autres, clsCouper(t, 50));
    }
    finSection(autres);
    while (lignes.size() % static_cast<std::size_t>(r) != 0) ajouter(SorteConvocVide);
  }
  return lignes;
}

}  // namespace brevanor
