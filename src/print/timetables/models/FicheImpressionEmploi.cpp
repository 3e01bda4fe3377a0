/*
 * Derives what the timetable print dialog offers and shows from a few public fields, and drives
 * the run through callbacks given by the caller. Most decisions pass through GenreImp, which turns
 * the opener's Genre into a print kind; e-mail availability, tags, default texts, flags and
 * property names all branch on its result. ACible then combines that kind with the publication
 * mode and decides which targets can be listed or restored from saved properties. The opener's
 * fields must therefore be set before the properties are read. Lancer uses the resulting state
 * without changing it, and the e-mail composers are static functions working only on their
 * arguments.
 */
#include "print/timetables/models/FicheImpressionEmploi.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/models/OptionsFicheEmploi.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {
std::string Balise(TBaliseImp b) { return TexteBaliseImp(b); }
// Despite the name, these are plain target numbers, not bit masks. Cibles keeps their order.
constexpr std::uint8_t bitsCibles[] = {1, 2, 3, 4};
}  // namespace

// An empty result means the dialog may open. For kind 7 the source must both answer true and fill
// at least one entry; the other kinds look only at the count for choice 2, the whole list, so an
// empty selection or extraction does not refuse the dialog.
std::string TModeleFicheImpressionEmploi::TexteRefus(ISourcesRessourcesImp& sources) const {
  if (Genre == 7) {
    std::vector<TEntreeRessourceImp> affichees;
    const bool avec = sources.RessourcesAffichage(affichees) && !affichees.empty();
    return avec ? std::string() : TraduireOuCle("WinImpressionAucunEmploiDTemps");
  }
  TNombresParChoix nombres{};
  TListeRessourcesImp::CompterRessources(sources, Genre, false, nombres);
  return TotalRessources(nombres[2]) == 0 ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

std::array<std::uint8_t, NombreGenresDestinataireImp> TModeleFicheImpressionEmploi::BalisesEmail() const {
  // The mask is cut to eight bits, so a tag whose enumerator is 8 or more would become 0 and
  // silently disappear.
  constexpr auto bit = [](TBaliseImp b) { return static_cast<std::uint8_t>(1u << b); };
  // By kind: students, guardians, teachers, others.
  switch (GenreImp()) {
    case GenreImpProfesseur: return {0, 0, 0, bit(baliseNomProfesseur)};
    case GenreImpGroupe: {
      const std::uint8_t g = bit(baliseNomClasseGroupePartie);
      return {g, static_cast<std::uint8_t>(bit(baliseNomEleve) | g), g, g};
    }
    case GenreImpClasse:
    case GenreImpPartie: {
      const std::uint8_t c = bit(baliseNomClassePartie);
      return {c, static_cast<std::uint8_t>(bit(baliseNomEleve) | c), c, c};
    }
    case GenreImpEleve: return {0, static_cast<std::uint8_t>(bit(baliseNomEleve) | bit(baliseNomClassePartie)), 0, bit(baliseNomEleve)};
    default: return {};
  }
}

// Kind 7, like any number outside 2 to 6, takes the kind given in GenreImpAffiche. That is also
// the only way to obtain PartieImp, since no Genre maps to it; this is why the other methods
// handle parts next to classes.
std::uint8_t TModeleFicheImpressionEmploi::GenreImp() const {
  switch (Genre) {
    case 2: return ProfesseurImp;
    case 3: return ClasseImp;
    case 4: return EleveImp;
    case 5: return GroupeImp;
    case 6: return SalleImp;
    default: return GenreImpAffiche;
  }
}

bool TModeleFicheImpressionEmploi::AvecEmail() const {
  if (PublicationHTML) return false;
  const std::uint8_t g = GenreImp();
  return g == ProfesseurImp || g == GroupeImp || g == ClasseImp || g == PartieImp || g == EleveImp;
}

bool TModeleFicheImpressionEmploi::ACible(std::uint8_t numero) const {
  if (PublicationHTML) return numero == 4;
  return numero == 1 || numero == 3 || (numero == 2 && AvecEmail());
}

// Teachers outside publication give {1, 2, 3}, rooms give {1, 3} because they have no e-mail, and
// publication gives {4} whatever the kind.
std::vector<std::uint8_t> TModeleFicheImpressionEmploi::Cibles() const {
  std::vector<std::uint8_t> r;
  for (std::uint8_t n : bitsCibles)
    if (ACible(n)) r.push_back(n);
  return r;
}

std::string TModeleFicheImpressionEmploi::CleBoutonImprimer(std::uint8_t cible) {
  switch (cible) {
    case 2: return "FicImpressionEmploiImprimerMailer";
    case 3: return "VclQrImprimanteGenererUnPdf";
    case 4: return "FicImpressionEmploiHTMLGenerer";
    default: return "FicImpressionEmploiImprimer";
  }
}

std::string TModeleFicheImpressionEmploi::NomProprietesAffichageCours() const {
  switch (GenreImp()) {
    case ProfesseurImp: return "ZOKProfesseur";
    case GroupeImp: return "ZOKGroupe";
    case ClasseImp:
    case PartieImp: return "ZOKClasse";
    case SalleImp: return "ZOKSalle";
    default: return {};
  }
}

// Bit 0x01 is set in every case, 0x04 marks the course display, and one more bit gives the print
// kind. A course display showing a teacher gives 0x01 | 0x04 | 0x08 = 0x0D; a list of rooms gives
// 0x21.
std::uint32_t TModeleFicheImpressionEmploi::DrapeauxContenu() const {
  std::uint32_t d = 0x01;
  if (Genre == 7) d |= 0x04;
  switch (GenreImp()) {
    case ProfesseurImp: d |= 0x08; break;
    case GroupeImp: d |= 0x80; break;
    case SalleImp: d |= 0x20; break;
    case EleveImp: d |= 0x40; break;
    case ClasseImp:
    case PartieImp: d |= 0x10; break;
    default: break;
  }
  return d;
}

// The preview is tested before the target, so it has the same text for all of them. Target 3 has
// no case of its own and shares the printer's text.
std::string TModeleFicheImpressionEmploi::CleTextePatience(bool apercu) const {
  if (apercu) return "ImpressionMecanismeTxtCibleApercu";
  switch (Cible) {
    case 2: return "ImpressionMecanismeTxtCibleGenerationEmail";
    case 4: return "ImpressionMecanismeTxtCibleGenerationPageWeb";
    default: return "ImpressionMecanismeTxtCibleImpression";
  }
}

std::vector<std::string> TModeleFicheImpressionEmploi::JoursApercu(const std::vector<std::string>& joursCourts,
                                                                 const std::vector<std::uint32_t>& joursUtiles) {
  std::vector<std::string> jours;
  // The iterators from minmax_element are dereferenced below, which is invalid on an empty list.
  if (joursUtiles.empty() || joursCourts.empty()) return jours;
  const auto [premier, dernier] = std::minmax_element(joursUtiles.begin(), joursUtiles.end());
  // The useful days need not be sorted, and gaps between them are filled: {3, 1} gives the names
  // at 1, 2 and 3. The second bound stops at the end of the names, so with five names a last day
  // of 7 ends at index 4.
  for (std::uint32_t j = *premier; j <= *dernier && j < joursCourts.size(); ++j) jours.push_back(joursCourts[j]);
  return jours;
}

std::string TModeleFicheImpressionEmploi::TitreFenetre() const {
  std::string t;
  // Each branch here returns, so a publication caption never receives the weekly suffix added
  // further down.
  if (PublicationHTML) {
    switch (Genre) {
      case 2: return "Génération HTML des emplois du temps des professeurs";
      case 3: return "Génération HTML des emplois du temps des classes";
      case 4: return "Génération HTML des emplois du temps des élèves";
      case 6: return "Génération HTML des emplois du temps des salles";
      default: return "Impression des emplois du temps";
    }
  }
  switch (Genre) {
    case 2: t = "Impression des emplois du temps des professeurs"; break;
    case 3: t = "Impression des emplois du temps des classes"; break;
    case 4: t = "Impression des emplois du temps des élèves"; break;
    case 5: t = "Impression des emplois du temps des groupes"; break;
    case 6: t = "Impression des emplois du temps des salles"; break;
    default: t = "Impression des emplois du temps"; break;
  }
  if (ParSemaine && Genre != 7) {
    t += " à la semaine";
    // The dates describe one unbroken run of weeks, so a set with holes keeps the suffix without
    // them. The callback is tested because calling an unset std::function throws.
    if (!Semaines.EstVide() && TMethodesDomaine::EstIntervalle(Semaines) && TexteDates) t += " - " + TexteDates(Semaines);
  }
  return t;
}

// Takes out of the set each period it wholly contains, then looks at what is left. With the whole
// year, P1, P2 and P3 in Periodes, P1 alone gives "(P1)", P1 and P2 together give "(2/3)", and P1
// plus one week of P2 gives "(Perso.)".
std::string TModeleFicheImpressionEmploi::LibellePeriodes(const TypeDomaineHebdomadaire& w) const {
  std::string r;
  if (w.EstVide()) {
    r = "Vide";
  } else if (w == SemainesAnnee) {
    r = TraduireOuCle("WinConstAnnee");
  } else {
    TypeDomaineHebdomadaire reste = w;
    int comptees = 0;
    std::string nom;
    for (const TPeriodeFicheEmploi& p : Periodes) {
      // An empty period is contained in any set and would raise the count without covering a week;
      // the whole-year entry is not one of the periods to count.
      if (p.Semaines == TypeDomaineHebdomadaire::AnneeEntiere() || p.Semaines.EstVide()) continue;
      // A period covered only in part is not counted, and its weeks stay in the remainder.
      if ((p.Semaines & w) != p.Semaines) continue;
      ++comptees;
      reste = reste - p.Semaines;
      nom = p.Nom;
    }
    // The set is not empty here, so an empty remainder means at least one period was counted and
    // nom is filled. The total is reduced by one for the whole-year entry.
    if (!reste.EstVide()) r = "Perso.";
    else if (comptees > 1)
      r = std::to_string(comptees) + "/" + std::to_string(Periodes.empty() ? 0 : Periodes.size() - 1);
    else r = nom;
  }
  return "(" + r + ")";
}

void TModeleFicheImpressionEmploi::TextesEmailParDefaut(TOptionsCibleEmailZOK& o) const {
  const std::string E = TraduireOuCle("WinEmailEmploi_RS_EmploiDuTemps"), D = TraduireOuCle("WinConstde");
  const std::uint8_t g = GenreImp();
  std::uint8_t proposes = 0, choisis = 0;
  // The kind that receives its own timetable. The separate flag is needed because the starting
  // value is itself a real recipient kind: without it, the "others" of a class would get the
  // "Votre emploi du temps" texts.
  TGenreDestinataireImp soi = destAutres;
  bool aSoi = false;
  // "of X" by recipient kind.
  std::array<std::string, 4> de;
  const std::string eleve = "de l'élève " + Balise(baliseNomEleve) + ", ";
  if (g == ProfesseurImp) {
    proposes = BitDestinataire(destProfesseurs) | BitDestinataire(destAutres);
    choisis = BitDestinataire(destProfesseurs);
    soi = destProfesseurs, aSoi = true;
    de[destAutres] = "du professeur " + Balise(baliseNomProfesseur);
  } else if (g == GroupeImp || g == ClasseImp || g == PartieImp) {
    proposes = BitDestinataire(destEleves) | BitDestinataire(destResponsables) | BitDestinataire(destProfesseurs) |
               BitDestinataire(destAutres);
    choisis = BitDestinataire(destEleves) | BitDestinataire(destProfesseurs);
    const bool groupe = g == GroupeImp;
    const std::string nom = Balise(groupe ? baliseNomClasseGroupePartie : baliseNomClassePartie);
    de[destEleves] = de[destProfesseurs] = de[destAutres] = (groupe ? D + " " : std::string("de la ")) + nom;
    de[destResponsables] = eleve + nom;
  } else if (g == EleveImp) {
    proposes = BitDestinataire(destEleves) | BitDestinataire(destResponsables) | BitDestinataire(destAutres);
    choisis = BitDestinataire(destEleves);
    soi = destEleves, aSoi = true;
    de[destResponsables] = de[destAutres] = eleve + Balise(baliseNomClassePartie);
  } else {
    // Kinds without e-mail leave the options exactly as they were.
    return;
  }
  o.SetProposes(proposes);
  o.SetDestinataires(choisis);
  for (std::uint8_t k = 0; k < 4; ++k) {
    if ((proposes & (1u << k)) == 0) continue;
    const auto genre = static_cast<TGenreDestinataireImp>(k);
    // This branch never reads de[k], which is why the blocks above leave that entry empty for the
    // recipient's own kind.
    if (aSoi && genre == soi) {
      const std::string nom = Balise(g == ProfesseurImp ? baliseNomProfesseur : baliseNomEleve);
      o.SetTextes(genre, "Votre emploi du temps", "Veuillez trouver votre emploi du temps.", E + " " + D + " " + nom);
    } else {
      const std::string objet = E + " " + de[k];
      o.SetTextes(genre, objet, "Veuillez trouver l'emploi du temps " + de[k] + ".", objet);
    }
  }
}

// Teachers and students writing to themselves get no tag, since 0 is returned for their own kind.
// A recipient number past destAutres also gives 0.
std::uint8_t TModeleFicheImpressionEmploi::BalisesInserables(std::uint8_t d) const {
  auto bit = [](TBaliseImp b) { return static_cast<std::uint8_t>(1u << b); };
  switch (GenreImp()) {
    case ProfesseurImp: return d == destAutres ? bit(baliseNomProfesseur) : 0;
    case GroupeImp:
      if (d == destResponsables) return bit(baliseNomEleve) | bit(baliseNomClasseGroupePartie);
      return d <= destAutres ? bit(baliseNomClasseGroupePartie) : 0;
    case ClasseImp:
    case PartieImp:
      if (d == destResponsables) return bit(baliseNomEleve) | bit(baliseNomClassePartie);
      return d <= destAutres ? bit(baliseNomClassePartie) : 0;
    case EleveImp:
      if (d == destResponsables) return bit(baliseNomEleve) | bit(baliseNomClassePartie);
      return d == destAutres ? bit(baliseNomEleve) : 0;
    default: return 0;
  }
}

// Messages come out grouped by recipient kind, then in resource order, with one message per pair
// carrying all its addresses. Two chosen kinds and three resources give at most six messages.
std::vector<TMessageEmailImp> TModeleFicheImpressionEmploi::ComposerMessages(
    const TOptionsCibleEmailZOK& options, const std::vector<TRessourceEmail>& ressources) {
  std::vector<TMessageEmailImp> messages;
  for (std::uint8_t k = 0; k < 4; ++k) {
    if ((options.Destinataires() & (1u << k)) == 0) continue;
    for (const TRessourceEmail& r : ressources) {
      TMessageEmailImp m;
      m.Ressource = r.Numero;
      m.Genre = static_cast<TGenreDestinataireImp>(k);
      for (const std::string& a : r.Adresses[k]) {
        std::string adresse = AdresseSansControleImp(a);
        // The test is made on the address after AdresseSansControleImp, so one that is empty or
        // only spaces at that point is dropped and cannot keep a message alive by itself.
        if (adresse.find_first_not_of(' ') != std::string::npos) m.Destinataires.push_back(std::move(adresse));
      }
      if (m.Destinataires.empty()) continue;
      m.Objet = RemplacerBalisesImp(options.Textes[k].Objet, r.Valeurs);
      m.Contenu = RemplacerBalisesImp(options.Textes[k].Contenu, r.Valeurs);
      m.PiecesJointes = r.PiecesJointes;
      messages.push_back(std::move(m));
    }
  }
  return messages;
}

bool TModeleFicheImpressionEmploi::EnvoyerMessages(IEnvoiEmailEmploi& envoi, const TOptionsCibleEmailZOK& options,
                                                   const std::vector<TRessourceEmail>& ressources) {
  const std::vector<TMessageEmailImp> messages = ComposerMessages(options, ressources);
  // The sender is not called at all with an empty list.
  return !messages.empty() && envoi.Envoyer(messages);
}

std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> TModeleFicheImpressionEmploi::EquipesPedagogiques(
    TNetBase* base, const TTableRessourcesImp& choisies, const TypeDomaineHebdomadaire& semaines,
    std::uint8_t filtreCours) {
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> equipes;
  if (base == nullptr) return equipes;
  TTableAssociationRessourcesImp association(true, false);
  // The course filter is a bit set, and only this one bit matters here. Its inverse is passed for
  // classes and parts, while the other resources get a fixed true; that difference is why the
  // chosen resources are split into two tables.
  const bool avecParties = (filtreCours & BitImp(impAvecPartiePourClasse)) != 0;
  TTableRessourcesImp classes, autres;
  for (std::int32_t i = 0; i < choisies.Nombre(); ++i) {
    const std::uint8_t g = choisies.GetGenre(i);
    ((g == GenreImpClasse || g == GenreImpPartie) ? classes : autres).Ajouter(choisies.GetNumero(i), g);
  }
  TMembresClassesEtParties::ProfesseursParRessource(base, classes, semaines, !avecParties, association);
  TMembresClassesEtParties::ProfesseursParRessource(base, autres, semaines, true, association);
  // Both calls fill the same association, so it is read only once they are done. An entry without
  // a teacher table is still returned, with an empty list.
  for (std::int32_t i = 0; i < association.Nombre(); ++i) {
    std::vector<std::uint32_t> profs;
    if (const TTableRessourcesImp* t = association.GetTable(i))
      for (std::int32_t j = 0; j < t->Nombre(); ++j) profs.push_back(t->GetNumero(j));
    equipes.emplace_back(association.GetNumero(i), std::move(profs));
  }
  return equipes;
}

void TModeleFicheImpressionEmploi::LireProprietes(const TProprietes& sac) {
  NumeroOnglet = sac.LireEntier("NumeroOngletFiche", NumeroOnglet);
  const std::int32_t choix = sac.LireEntier("ChoixDonnees", ChoixDonnees);
  // The range is checked on the 32-bit value before narrowing; otherwise a stored 256 would become
  // 0 and pass for a valid choice.
  if (choix >= 0 && choix <= 2) ChoixDonnees = static_cast<std::uint8_t>(choix);
  if (sac.Existe("CibleCourante")) {
    const std::int32_t cible = sac.LireEntier("CibleCourante", Cible);
    // A saved target is taken only if it exists for the current kind and mode: a stored 2 is
    // ignored for rooms, and a stored 1 in publication. The current target then stays.
    if (cible >= 1 && cible <= 4 && ACible(static_cast<std::uint8_t>(cible))) Cible = static_cast<std::uint8_t>(cible);
  }
}

void TModeleFicheImpressionEmploi::EcrireProprietes(TProprietes& sac) const {
  sac.Modifier("NumeroOngletFiche", ValeurPropEntier(NumeroOnglet));
  sac.Modifier("ChoixDonnees", ValeurPropEntier(ChoixDonnees));
  sac.Modifier("CibleCourante", ValeurPropEntier(Cible));
}

// The refusals come first, so the options and the waiting text are untouched when the week set is
// empty or the recipients are cancelled. Each callback may be unset; without Executer the run
// counts as failed.
TIssueRunFicheEmploi TModeleFicheImpressionEmploi::Lancer(TCadreOptionsEmploi* options, bool apercu,
                                                          const TActionsRunFicheEmploi& a) const {
  if (ParSemaine && !!Semaines.EstVide()) {
    if (a.Message) a.Message(MessageDomaineVide);
    return TIssueRunFicheEmploi::DomaineVide;
  }
  if (Cible == 2 && !apercu && a.ChoisirDestinataires && !a.ChoisirDestinataires()) return TIssueRunFicheEmploi::Annule;
  std::optional<TPorteeRunOptionsEmploi> portee;
  // Built before the try block, so the run form of the options still holds while the exception
  // handler works, and it ends on return as well as on a rethrow.
  if (options != nullptr) portee.emplace(*options);
  if (a.Patience) a.Patience(TraduireOuCle(CleTextePatience(apercu)) + " " + TraduireOuCle("ImpressionMecanismeEnCours"));
  try {
    if (a.ListerRessources) a.ListerRessources();
    const bool reussi = a.Executer ? a.Executer() : false;
    // A preview records nothing, even when it answers true, and neither do e-mail and PDF. The
    // values are single bits: 1 printed, 2 published, 4 published week by week. What Memoriser
    // answers does not change the outcome.
    if (reussi && !apercu && a.Memoriser) {
      if (Cible == 1) a.Memoriser(1);
      else if (Cible == 4) a.Memoriser(ParSemaine ? 4 : 2);
    }
    return reussi ? TIssueRunFicheEmploi::Reussi : TIssueRunFicheEmploi::Echec;
  } catch (...) {
    if (a.ExceptionGeree && a.ExceptionGeree(std::current_exception())) return TIssueRunFicheEmploi::Echec;
    // Rethrows the original exception when no handler is set or the handler declines it, so the
    // caller must be ready for it.
    throw;
  }
}

}  // namespace brevanor
