<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en_US">
<context>
    <name>AutoClean_c</name>
    <message>
        <source>Cancelled: the procedure did not finish.</source>
        <translation>Annulé : la procédure n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>No cleaner was found.</source>
        <translation>Aucun nettoyant n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Incorrect cleaner was detected.</source>
        <translation>Un nettoyant incorrect a été détecté.</translation>
    </message>
    <message>
        <source>The piston did not move as commanded.</source>
        <translation>Le piston ne s&apos;est pas déplacé comme commandé.</translation>
    </message>
    <message>
        <source>The brew chamber drain is blocked.</source>
        <translation>Le drain de la chambre d&apos;infusion est bouché.</translation>
    </message>
    <message>
        <source>The cleaner unit reported a system error.</source>
        <translation>L&apos;unité de nettoyant a signalé une erreur du système.</translation>
    </message>
    <message>
        <source>The cleaner sensor does not answer.</source>
        <translation>Le capteur de nettoyant ne répond pas.</translation>
    </message>
    <message>
        <source>The cleaner sensor is out of range.</source>
        <translation>Le capteur de nettoyant est hors plage.</translation>
    </message>
    <message>
        <source>The cleaner unit was not detected.</source>
        <translation>L&apos;unité de nettoyant n&apos;a pas été détectée.</translation>
    </message>
    <message>
        <source>The machine did not respond: the water or the piston did not start.</source>
        <translation>La machine n&apos;a pas répondu : l&apos;eau ou le piston n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Interrupted: close the door and install the drip tray, then try again.</source>
        <translation>Interrompu : fermez la porte et installez le bac d&apos;égouttage, puis réessayez.</translation>
    </message>
    <message>
        <source>Cleaner was detected where none should be.</source>
        <translation>Du nettoyant a été détecté là où il ne devrait pas y en avoir.</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>INACTIF</translation>
    </message>
    <message>
        <source>IN PROGRESS</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>WAIT DOOR</source>
        <translation>ATTENTE PORTE</translation>
    </message>
    <message>
        <source>WAIT DRIP TRAY</source>
        <translation>ATTENTE PLATEAU D'ÉGOUTTAGE</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>NO CLEANER     </source>
        <translation>AUCUN NETTOYANT     </translation>
    </message>
    <message>
        <source>INVALID CLEANER</source>
        <translation>NETTOYANT NON VALIDE</translation>
    </message>
    <message>
        <source>NOT DETECTED</source>
        <translation>NON DÉTECTÉ</translation>
    </message>
    <message>
        <source>SENSOR COMM</source>
        <translation>COMM. CAPTEUR</translation>
    </message>
    <message>
        <source>PUMP TIMEOUT</source>
        <translation>DÉLAI POMPE DÉPASSÉ</translation>
    </message>
    <message>
        <source>PISTON TIMEOUT</source>
        <translation>DÉLAI PISTON DÉPASSÉ</translation>
    </message>
    <message>
        <source>SENSOR RANGE</source>
        <translation>PLAGE CAPTEUR</translation>
    </message>
    <message>
        <source>PUMP ERROR</source>
        <translation>ERREUR POMPE</translation>
    </message>
    <message>
        <source>PISTON ERROR</source>
        <translation>ERREUR PISTON</translation>
    </message>
    <message>
        <source>DRAIN BLOCKED</source>
        <translation>VIDANGE BLOQUÉE</translation>
    </message>
    <message>
        <source>INVALID            </source>
        <translation>NON VALIDE            </translation>
    </message>
    <message>
        <source>IN PROGRESS - PRE RINSE</source>
        <translation>EN COURS - PRÉ-RINÇAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - INSERT TUBE</source>
        <translation>EN COURS - INSÉRER LE TUBE</translation>
    </message>
    <message>
        <source>IN PROGRESS - PRIME</source>
        <translation>EN COURS - AMORÇAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - DRAIN</source>
        <translation>EN COURS - VIDANGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - RECLAIM</source>
        <translation>EN COURS - RÉCUPÉRATION</translation>
    </message>
    <message>
        <source>IN PROGRESS - DOSE</source>
        <translation>EN COURS - DOSAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - REFILL</source>
        <translation>EN COURS - REMPLISSAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - RINSE</source>
        <translation>EN COURS - RINÇAGE</translation>
    </message>
    <message>
        <source>IN PROGRESS - FINISH RINSE</source>
        <translation>EN COURS - RINÇAGE FINAL</translation>
    </message>
    <message>
        <source>IN PROGRESS - REMOVE TUBE</source>
        <translation>EN COURS - RETIRER LE TUBE</translation>
    </message>
    <message>
        <source>IN PROGRESS - SWIPER </source>
        <translation>EN COURS - RACLEUR </translation>
    </message>
    <message>
        <source>IN PROGRESS - SWIPER</source>
        <translation>EN COURS - RACLEUR</translation>
    </message>
    <message>
        <source>CLEANING UP</source>
        <translation>NETTOYAGE</translation>
    </message>
    <message>
        <source>NO CLEANER</source>
        <translation>AUCUN NETTOYANT</translation>
    </message>
    <message>
        <source>SYSTEM ERROR LOCKOUT</source>
        <translation>VERROUILLAGE ERREUR SYSTÈME</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>STOPPING</source>
        <translation>ARRÊT EN COURS</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NON VALIDE</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <translation>VIDE</translation>
    </message>
    <message>
        <source>Chamber Rinse</source>
        <translation>Rinçage de la chambre</translation>
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation>Rinçage du racleur</translation>
    </message>
    <message>
        <source>Pickup Tube Prime(PreRinse)</source>
        <translation>Amorçage du tube d&apos;aspiration (prérinçage)</translation>
    </message>
    <message>
        <source>Pickup Tube Prime</source>
        <translation>Amorçage du tube d&apos;aspiration</translation>
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation>Rinçage final</translation>
    </message>
    <message>
        <source>Sensor Rinse</source>
        <translation>Rinçage du capteur</translation>
    </message>
    <message>
        <source>Clean Tank Drain</source>
        <translation>Vidange du réservoir de nettoyant</translation>
    </message>
    <message>
        <source>Clean Tank Reclaim(above counter)</source>
        <translation>Récupération du réservoir de nettoyant (sur le comptoir)</translation>
    </message>
    <message>
        <source>Chamber Dose</source>
        <translation>Dose dans la chambre</translation>
    </message>
    <message>
        <source>Above Counter Refill(w/ Rinse)</source>
        <translation>Remplissage sur le comptoir (avec rinçage)</translation>
    </message>
    <message>
        <source>Above Counter Refill</source>
        <translation>Remplissage sur le comptoir</translation>
    </message>
    <message>
        <source>Service Prime</source>
        <translation>Amorçage de service</translation>
    </message>
    <message>
        <source>Service Pull In Pickup</source>
        <translation>Service : rentrer le tube d&apos;aspiration</translation>
    </message>
    <message>
        <source>Service Refill</source>
        <translation>Remplissage de service</translation>
    </message>
    <message>
        <source>Service Engineer Refill</source>
        <translation>Remplissage du technicien</translation>
    </message>
    <message>
        <source>Service Dose</source>
        <translation>Dose de service</translation>
    </message>
    <message>
        <source>Service Drain</source>
        <translation>Vidange de service</translation>
    </message>
    <message>
        <source>Service Reclaim</source>
        <translation>Récupération de service</translation>
    </message>
    <message>
        <source>Service Sensor Rinse</source>
        <translation>Rinçage de service du capteur</translation>
    </message>
    <message>
        <source>Service Chamber Rinse</source>
        <translation>Rinçage de service de la chambre</translation>
    </message>
    <message>
        <source>Service Finish Rinse</source>
        <translation>Rinçage final de service</translation>
    </message>
    <message>
        <source>Service Exit Chamber Rinse</source>
        <translation>Rinçage de la chambre en sortie de service</translation>
    </message>
    <message>
        <source>Service Exit Finish Rinse</source>
        <translation>Rinçage final en sortie de service</translation>
    </message>
    <message>
        <source>Service Exit Chamber/Finish Rinse</source>
        <translation>Rinçage de la chambre et final en sortie de service</translation>
    </message>
    <message>
        <source>Periodic Finish Rinse</source>
        <translation>Rinçage final périodique</translation>
    </message>
    <message>
        <source>Service Reset</source>
        <translation>Réinitialisation de service</translation>
    </message>
    <message>
        <source>Service Push Out Pickup</source>
        <translation>Service : sortir le tube d&apos;aspiration</translation>
    </message>
</context>
<context>
    <name>BeverageStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation>Café xyz</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>ControlBoard_c</name>
    <message>
        <source>Not Active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Waiting For Door Close</source>
        <translation>En attente de la fermeture de la porte</translation>
    </message>
    <message>
        <source>Waiting For Drip Tray Install</source>
        <translation>En attente de l'installation de l'égouttoir</translation>
    </message>
    <message>
        <source>Draining</source>
        <translation>Vidange</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Sensor Test</source>
        <translation>Test des capteurs</translation>
    </message>
    <message>
        <source>Torque Test</source>
        <translation>Test de couple</translation>
    </message>
    <message>
        <source>Pressure Test</source>
        <translation>Test de pression</translation>
    </message>
    <message>
        <source>Inlet connected and supply on</source>
        <translation>Entrée raccordée et alimentation ouverte</translation>
    </message>
    <message>
        <source>Inlet blocked</source>
        <translation>Entrée bloquée</translation>
    </message>
    <message>
        <source>Upper piston blocked</source>
        <translation>Piston supérieur bloqué</translation>
    </message>
    <message>
        <source>Chiller blocked</source>
        <translation>Refroidisseur bloqué</translation>
    </message>
    <message>
        <source>Chiller water blocked</source>
        <translation>Eau du refroidisseur bloquée</translation>
    </message>
    <message>
        <source>Hot water bypass blocked</source>
        <translation>Dérivation d'eau chaude bloquée</translation>
    </message>
    <message>
        <source>Piston Error</source>
        <translation>Erreur du piston</translation>
    </message>
    <message>
        <source>Color sensor blocked</source>
        <translation>Capteur de couleur bloqué</translation>
    </message>
    <message>
        <source>Direct hot water valve blocked</source>
        <translation>Vanne directe d'eau chaude bloquée</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>DataLogTable</name>
    <message>
        <source>Unit ID</source>
        <translation>ID de l'unité</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Run Time</source>
        <translation>Temps de marche</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>Donnée2</translation>
    </message>
    <message>
        <source>Data3</source>
        <translation>Donnée3</translation>
    </message>
    <message>
        <source>Data4</source>
        <translation>Donnée4</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Plage de dates</translation>
    </message>
    <message>
        <source>End:  </source>
        <translation>Fin :  </translation>
    </message>
    <message>
        <source>Event Type Filter</source>
        <translation>Filtre par type d'événement</translation>
    </message>
    <message>
        <source>Product Filter</source>
        <translation>Filtre par produit</translation>
    </message>
</context>
<context>
    <name>DateTime_c</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>DrinkMetrics_c</name>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Carafe</translation>
    </message>
    <message>
        <source> : Drink Summary Report for </source>
        <translation> : Rapport récapitulatif des boissons pour </translation>
    </message>
    <message>
        <source> , 5am - 10am, 10am -12pm, 12pm - 3pm, 3pm - 6pm, 6pm - 5am, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation> , 5h - 10h, 10h - 12h, 12h - 15h, 15h - 18h, 18h - 5h, 30 derniers jours, 60 derniers jours, 90 derniers jours, Total</translation>
    </message>
    <message>
        <source> , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, Last 30 Days, Last 60 Days, Last 90 Days, Total</source>
        <translation> , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, 30 derniers jours, 60 derniers jours, 90 derniers jours, Total</translation>
    </message>
    <message>
        <source> , Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Total</source>
        <translation> , Dimanche, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Total</translation>
    </message>
    <message>
        <source>Total # Drinks</source>
        <translation>Nombre total de boissons</translation>
    </message>
    <message>
        <source>By Drink Size</source>
        <translation>Par format</translation>
    </message>
    <message>
        <source>By Coffee Recipe Name</source>
        <translation>Par recette de café</translation>
    </message>
    <message>
        <source>  50/50 (</source>
        <translation>  50/50 (</translation>
    </message>
    <message>
        <source>By Category</source>
        <translation>Par catégorie</translation>
    </message>
</context>
<context>
    <name>EventLogExport</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>SUCCESS </source>
        <translation>RÉUSSITE </translation>
    </message>
    <message>
        <source>Exporting the Event Log was Successful</source>
        <translation>Le journal des événements a été exporté avec succès</translation>
    </message>
    <message>
        <source>FAILURE! </source>
        <translation>ÉCHEC ! </translation>
    </message>
    <message>
        <source>Exporting the Event Log Failed</source>
        <translation>L'exportation du journal des événements a échoué</translation>
    </message>
</context>
<context>
    <name>EventManager_c</name>
    <message>
        <source>N/A</source>
        <translation>S.O.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>ReActivation</source>
        <translation>Réactivation</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>MachineEventOn</source>
        <translation>Événement machine activé</translation>
    </message>
    <message>
        <source>MachineEventOff</source>
        <translation>Événement machine désactivé</translation>
    </message>
</context>
<context>
    <name>FullScreenDialogBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FullScreenPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HistoryLogTable</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>ImportExport_c</name>
    <message>
        <source>Copying </source>
        <translation>Copie de </translation>
    </message>
    <message>
        <source>Missing </source>
        <translation>Manquant </translation>
    </message>
    <message>
        <source>Invalid </source>
        <translation>Non valide </translation>
    </message>
    <message>
        <source>Not Deleted(Unmodified(D) or Current(C/M) Files) </source>
        <translation>Non supprimés (fichiers non modifiés (D) ou actuels (C/M)) </translation>
    </message>
    <message>
        <source>Not Deleted(Unmodified(U) or Current/Modified(C/M) Files) </source>
        <translation>Non supprimés (fichiers non modifiés (U) ou actuels/modifiés (C/M)) </translation>
    </message>
    <message>
        <source>Removing </source>
        <translation>Suppression de </translation>
    </message>
    <message>
        <source>Error Removing </source>
        <translation>Erreur de suppression </translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Invalid Video File:</source>
        <translation>Fichier vidéo non valide :</translation>
    </message>
</context>
<context>
    <name>Locale_c</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
</context>
<context>
    <name>MessageDialogWTimeOut</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Values Modified!</source>
        <translation>Valeurs modifiées!</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
</context>
<context>
    <name>MobileOrderDialog</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Mobile Device Order Mode</source>
        <translation>Mode commande par appareil mobile</translation>
    </message>
    <message>
        <source>Please Make Selections and Enter</source>
        <translation>Faites vos choix et entrez</translation>
    </message>
    <message>
        <source>This Code on the Mobile Device</source>
        <translation>ce code sur l’appareil mobile</translation>
    </message>
    <message>
        <source>Your Drink Will Begin In:</source>
        <translation>Votre boisson commencera dans :</translation>
    </message>
</context>
<context>
    <name>MyKeyboardEntry</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>0 (Off), </source>
        <translation>0 (arrêt), </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>PasswordKeypad</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>ProductStatisticsContainer</name>
    <message>
        <source>Coffee xyz</source>
        <translation>Café xyz</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>Product_c</name>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Pâle</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Foncé</translation>
    </message>
</context>
<context>
    <name>Recipe_c</name>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Iced Coffee</source>
        <translation>Café glacé</translation>
    </message>
    <message>
        <source>Chai Latte</source>
        <translation>Chai latté</translation>
    </message>
    <message>
        <source>Hot Chocolate</source>
        <translation>Chocolat chaud</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Carafe</translation>
    </message>
</context>
<context>
    <name>RecipeController_c</name>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>ScreenNavigationHeader</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>StatisticsAdvanced</name>
    <message>
        <source>Not exported: </source>
        <translation>Non exportés : </translation>
    </message>
    <message>
        <source>Export Today's Reports</source>
        <translation>Exporter les rapports du jour</translation>
    </message>
    <message>
        <source>Export Yesterday's Reports</source>
        <translation>Exporter les rapports d'hier</translation>
    </message>
    <message>
        <source>Export This Range Reports</source>
        <translation>Exporter les rapports de la période</translation>
    </message>
    <message>
        <source>Exporting Today's Report</source>
        <translation>Exportation du rapport du jour</translation>
    </message>
    <message>
        <source>Exporting Yesterday's Report</source>
        <translation>Exportation du rapport d'hier</translation>
    </message>
    <message>
        <source>Exporting Date Range Report</source>
        <translation>Exportation du rapport de la période</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Reports was Successful</source>
        <translation>RÉUSSITE 
 
Les rapports ont été exportés</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Reports Failed</source>
        <translation>ÉCHEC ! 
 
L'exportation des rapports a échoué</translation>
    </message>
    <message>
        <source>Advanced Reports</source>
        <translation>Rapports avancés</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End:  </source>
        <translation>Fin :  </translation>
    </message>
</context>
<context>
    <name>StatisticsExport</name>
    <message>
        <source>Export In Progress</source>
        <translation>Exportation en cours</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
</context>
<context>
    <name>StatisticsResetButton</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>TextInputWNumberPad</name>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>TotalProductStatisticsContainer</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>TotalStatisticsContainer</name>
    <message>
        <source>Coffee 1</source>
        <translation>Café 1</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>WATER PUMP ERROR: </source>
        <translation>ERREUR DE POMPE À EAU : </translation>
    </message>
    <message>
        <source>BREW ERROR: </source>
        <translation>ERREUR D’INFUSION : </translation>
    </message>
    <message>
        <source>SWIPER ERROR: </source>
        <translation>ERREUR DU RACLEUR : </translation>
    </message>
    <message>
        <source>PISTON ERROR: </source>
        <translation>ERREUR DU PISTON : </translation>
    </message>
    <message>
        <source>Cleaner low</source>
        <translation>Nettoyant bas</translation>
    </message>
    <message>
        <source>Please have cleaner available</source>
        <translation>Prévoyez du nettoyant</translation>
    </message>
    <message>
        <source>Please refill cleaner</source>
        <translation>Remplissez le nettoyant</translation>
    </message>
    <message>
        <source>Clean remaining</source>
        <translation>nettoyage restant</translation>
    </message>
    <message>
        <source>Cleans remaining</source>
        <translation>nettoyages restants</translation>
    </message>
    <message>
        <source>Cleaner Invalid</source>
        <translation>Nettoyant non valide</translation>
    </message>
    <message>
        <source>Drain cleaner</source>
        <translation>Videz le nettoyant</translation>
    </message>
    <message>
        <source>Cleaner out</source>
        <translation>Plus de nettoyant</translation>
    </message>
    <message>
        <source>additional clean(s) remaining</source>
        <translation>nettoyage(s) supplémentaire(s) restant(s)</translation>
    </message>
    <message>
        <source>Cleaner Empty</source>
        <translation>Nettoyant vide</translation>
    </message>
    <message>
        <source>Cleaner Empty - Please Replace or Refill</source>
        <translation>Nettoyant vide - Remplacez ou remplissez</translation>
    </message>
    <message>
        <source>INVALID CODE ENTERED</source>
        <translation>CODE NON VALIDE</translation>
    </message>
    <message>
        <source>CHECK BELOW AND TRY AGAIN</source>
        <translation>VÉRIFIEZ CI-DESSOUS ET RÉESSAYEZ</translation>
    </message>
    <message>
        <source>DRINK SELECTION UNAVAILABLE</source>
        <translation>BOISSON NON DISPONIBLE</translation>
    </message>
    <message>
        <source>PLEASE TRY AGAIN</source>
        <translation>VEUILLEZ RÉESSAYER</translation>
    </message>
    <message>
        <source>Recipe Dispense Command</source>
        <translation>Commande de recette</translation>
    </message>
    <message>
        <source> from </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Machine/Recipe is not currently available for selection?</source>
        <translation>La machine ou la recette n’est pas disponible pour le moment?</translation>
    </message>
    <message>
        <source>Scan to Order</source>
        <translation>Balayez pour commander</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>FACTORY MODE</source>
        <translation>MODE USINE</translation>
    </message>
    <message>
        <source>Mobile Device Ordering Only</source>
        <translation>Commandes par appareil mobile seulement</translation>
    </message>
    <message>
        <source>Code unavailable</source>
        <translation>Code non disponible</translation>
    </message>
    <message>
        <source>Scan this Code to Order</source>
        <translation>Balayez ce code pour commander</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
</context>
<context>
    <name>uiActiveNotices</name>
    <message>
        <source>Active Notices</source>
        <translation>Avis actifs</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cause of Alert</source>
        <translation>Cause de l'alerte</translation>
    </message>
    <message>
        <source>Suggested Action</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <source>No Active Notices</source>
        <translation>Aucun avis actif</translation>
    </message>
    <message>
        <source>Notice History</source>
        <translation>Historique des avis</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Nom du contact :</translation>
    </message>
    <message>
        <source>No Contact Name Provided</source>
        <translation>Aucun nom de contact fourni</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>(000)000-0000</source>
        <translation>(000)000-0000</translation>
    </message>
</context>
<context>
    <name>uiDateTime</name>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>US</source>
        <translation>É.-U.</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Show Language Selector</source>
        <translation>Afficher le sélecteur de langue</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Écran principal</translation>
    </message>
    <message>
        <source>Cleaning Screen</source>
        <translation>Écran de nettoyage</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Clock Type</source>
        <translation>Type d'horloge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiEventLog</name>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Fetching Data...</source>
        <translation>Récupération des données...</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <source>Refresh Log</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_DEBUG</name>
    <message>
        <source>Group Requests</source>
        <translation>Demandes de groupe</translation>
    </message>
    <message>
        <source>Send Asset Data</source>
        <translation>Envoyer les données d'actifs</translation>
    </message>
    <message>
        <source>Send Settings Data</source>
        <translation>Envoyer les données de réglages</translation>
    </message>
    <message>
        <source>Send Status Data</source>
        <translation>Envoyer les données d'état</translation>
    </message>
    <message>
        <source>Send Statistics Data</source>
        <translation>Envoyer les données statistiques</translation>
    </message>
    <message>
        <source>Send Alarms</source>
        <translation>Envoyer les alarmes</translation>
    </message>
    <message>
        <source>Send Event Snapshot Data</source>
        <translation>Envoyer l'instantané des événements</translation>
    </message>
    <message>
        <source>Send Recipe Data</source>
        <translation>Envoyer les données de recettes</translation>
    </message>
    <message>
        <source>Event Activations</source>
        <translation>Activation d'événements</translation>
    </message>
    <message>
        <source>Event Id</source>
        <translation>No d'événement</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>DeActivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Active Events:</source>
        <translation>Événements actifs :</translation>
    </message>
</context>
<context>
    <name>uiMachineSettingsMain</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Bean Hopper</source>
        <translation>Trémie à grains</translation>
    </message>
    <message>
        <source>Grounds Bin</source>
        <translation>Bac à marc</translation>
    </message>
    <message>
        <source>Hot And</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Ambient Water</source>
        <translation>et ambiante</translation>
    </message>
    <message>
        <source>QUELMlink</source>
        <translation>QUELMlink</translation>
    </message>
    <message>
        <source>Energy Saver</source>
        <translation>Économie d'énergie</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Dispense</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <source>Swiper</source>
        <translation>Racleur</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>de service</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DÉBOGAGE</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Mobile Order</source>
        <translation>Commande mobile</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_FactoryReset</name>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. The app will need to be restarted for the changes to take effect.  Continue?</source>
        <translation>Avertissement - Les paramètres d'usine seront rétablis et tous les paramètres personnalisés seront perdus. L'application devra être redémarrée pour que les changements prennent effet.  Continuer ?</translation>
    </message>
    <message>
        <source>Warning - Factory settings will be restored and all custom settings will be lost. A reboot will be required to complete the process. During this process the screen will go black/blank for several minutes.  DO NOT SHUT OFF THE MACHINE DURING THIS TIME!  Continue?</source>
        <translation>Avertissement - Les paramètres d'usine seront rétablis et tous les paramètres personnalisés seront perdus. Un redémarrage sera nécessaire pour terminer l'opération. Pendant ce temps, l'écran restera noir pendant plusieurs minutes.  N'ÉTEIGNEZ PAS LA MACHINE PENDANT CE TEMPS !  Continuer ?</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinitialisation usine</translation>
    </message>
    <message>
        <source>Reset to Factory Defaults</source>
        <translation>Rétablir les valeurs d'usine</translation>
    </message>
    <message>
        <source>Note: A Factory Reset will remove any custom settings and images. This operation can not be undone!</source>
        <translation>Remarque : une réinitialisation usine supprime tous les paramètres et images personnalisés. Cette opération est irréversible !</translation>
    </message>
    <message>
        <source>The factory reset was NOT done: this machine's installation settings hold no model code for it. Nothing was changed. Please call service.</source>
        <translation>La réinitialisation d'usine n'a PAS été faite : les paramètres d'installation de cette machine ne contiennent aucun code de modèle pour elle. Rien n'a été modifié. Veuillez appeler le service.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_GroundsBin</name>
    <message>
        <source>Grounds bin</source>
        <translation>Bac à marc</translation>
    </message>
    <message>
        <source>Grounds Bin Monitoring:</source>
        <translation>Surveillance du bac à marc :</translation>
    </message>
    <message>
        <source>Full At:</source>
        <translation>Plein à :</translation>
    </message>
    <message>
        <source>Grounds in the bin now: %1 g</source>
        <translation>Marc dans le bac : %1 g</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Hopper</name>
    <message>
        <source>Bean hopper level</source>
        <translation>Niveau de la trémie à grains</translation>
    </message>
    <message>
        <source>Left Hopper</source>
        <translation>Trémie gauche</translation>
    </message>
    <message>
        <source>Center Hopper</source>
        <translation>Trémie centrale</translation>
    </message>
    <message>
        <source>Right Hopper</source>
        <translation>Trémie droite</translation>
    </message>
    <message>
        <source>Level Monitoring:</source>
        <translation>surveillance du niveau :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Sensor: %1 (%2)</source>
        <translation>Capteur : %1 (%2)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pleine</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_ServiceInfo</name>
    <message>
        <source>Please use the provided contact information should the machine require service</source>
        <translation>Veuillez utiliser les coordonnées fournies si la machine nécessite un entretien</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Nom du contact :</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Asset Tag Number:</source>
        <translation>Numéro d'étiquette d'inventaire :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Training Link:</source>
        <translation>Lien de formation :</translation>
    </message>
    <message>
        <source>Install Date:</source>
        <translation>Date d'installation :</translation>
    </message>
    <message>
        <source>[Select Date]</source>
        <translation>[Choisir la date]</translation>
    </message>
    <message>
        <source>Clear Install Date</source>
        <translation>Effacer la date d'installation</translation>
    </message>
    <message>
        <source>Read only: these values can be changed from the technician access level.</source>
        <translation>Lecture seule : ces valeurs peuvent être modifiées à partir du niveau d'accès technicien.</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>pas encore mesuré</translation>
    </message>
    <message>
        <source>%1 MB free of %2 MB (%3% used)</source>
        <translation>%1 Mo libres sur %2 Mo (%3 % utilisé)</translation>
    </message>
    <message>
        <source>RAM:</source>
        <translation>Mémoire vive :</translation>
    </message>
    <message>
        <source>Application storage:</source>
        <translation>Stockage de l’application :</translation>
    </message>
    <message>
        <source>Data storage:</source>
        <translation>Stockage des données :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Temperature</name>
    <message>
        <source>Tank temperature</source>
        <translation>Température du réservoir</translation>
    </message>
    <message>
        <source>Set Point:</source>
        <translation>Consigne :</translation>
    </message>
    <message>
        <source>Ready Below Set Point:</source>
        <translation>Prêt sous la consigne :</translation>
    </message>
    <message>
        <source>Brew Lockout While Heating:</source>
        <translation>Blocage pendant la chauffe :</translation>
    </message>
    <message>
        <source>Set point from %1 to %2</source>
        <translation>Consigne de %1 à %2</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Dispense</name>
    <message>
        <source>OFF</source>
        <translation>ÉTEINT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ALLUMÉ</translation>
    </message>
    <message>
        <source>Cup lighting</source>
        <translation>Éclairage de la tasse</translation>
    </message>
    <message>
        <source>Lighting Combination:</source>
        <translation>Combinaison d'éclairage :</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélection : %1</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_HotAndAmbientWater</name>
    <message>
        <source>Hot and ambient water</source>
        <translation>Eau chaude et ambiante</translation>
    </message>
    <message>
        <source>Hot Water Push And Hold:</source>
        <translation>Eau chaude par appui maintenu :</translation>
    </message>
    <message>
        <source>Ambient Water Push And Hold:</source>
        <translation>Eau ambiante par appui maintenu :</translation>
    </message>
    <message>
        <source>When on, water flows only while the button is held.</source>
        <translation>Si activé, l'eau ne coule que tant que le bouton est maintenu.</translation>
    </message>
</context>
<context>
    <name>uiMainBrewing</name>
    <message>
        <source>An issue has been detected with the left grinder.</source>
        <translation>Un problème a été détecté avec le moulin gauche.</translation>
    </message>
    <message>
        <source>An issue has been detected with the center grinder.</source>
        <translation>Un problème a été détecté avec le moulin central.</translation>
    </message>
    <message>
        <source>An issue has been detected with the right grinder.</source>
        <translation>Un problème a été détecté avec le moulin droit.</translation>
    </message>
    <message>
        <source>Bean hopper removed and brew interrupted.</source>
        <translation>Trémie à grains retirée et infusion interrompue.</translation>
    </message>
    <message>
        <source>An issue has been detected with the piston.</source>
        <translation>Un problème a été détecté avec le piston.</translation>
    </message>
    <message>
        <source>An issue has been detected with the brew mechanism</source>
        <translation>Un problème a été détecté avec le mécanisme d'infusion</translation>
    </message>
    <message>
        <source>Machine Stopped Due to Drip Tray Removed</source>
        <translation>Machine arrêtée : bac d'égouttage retiré</translation>
    </message>
    <message>
        <source>Machine will Reset when Drip Tray is Installed</source>
        <translation>La machine se réinitialisera une fois le bac d'égouttage installé</translation>
    </message>
    <message>
        <source>Machine Stopped Due to Door Opened</source>
        <translation>Machine arrêtée : porte ouverte</translation>
    </message>
    <message>
        <source>Machine will Reset when Door is Closed</source>
        <translation>La machine se réinitialisera une fois la porte fermée</translation>
    </message>
    <message>
        <source>Connection to the machine lost and brew interrupted.</source>
        <translation>Connexion à la machine perdue et infusion interrompue.</translation>
    </message>
    <message>
        <source>Beverage canceled machine resetting</source>
        <translation>Boisson annulée, réinitialisation de la machine</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Beverage Interrupted Sorry for the Inconvenience...</source>
        <translation>Boisson interrompue. Désolés pour le dérangement...</translation>
    </message>
    <message>
        <source>Grinding...</source>
        <translation>Mouture...</translation>
    </message>
    <message>
        <source>Brewing...</source>
        <translation>Infusion...</translation>
    </message>
    <message>
        <source>Dispensing...</source>
        <translation>Service en cours...</translation>
    </message>
    <message>
        <source>Beverage Complete...</source>
        <translation>Boisson prête...</translation>
    </message>
    <message>
        <source>Beverage Complete... Cleaning up</source>
        <translation>Boisson prête... Nettoyage</translation>
    </message>
    <message>
        <source>Preparing for Next Brew Cycle...</source>
        <translation>Préparation du prochain cycle d'infusion...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>uiMainServiceAccess</name>
    <message>
        <source>Software Packaging Failed</source>
        <translation>Échec de l&apos;empaquetage du logiciel</translation>
    </message>
    <message>
        <source>Make sure a USB Drive is inserted and has free space</source>
        <translation>Assurez-vous qu&apos;une clé USB est insérée et qu&apos;elle a de l&apos;espace libre</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Mot de passe non valide</translation>
    </message>
    <message>
        <source>Service Access</source>
        <translation>Accès service</translation>
    </message>
    <message>
        <source>Software Version: </source>
        <translation>Version du logiciel : </translation>
    </message>
    <message>
        <source>Machine Serial Number: </source>
        <translation>Numéro de série de la machine : </translation>
    </message>
    <message>
        <source>Preventative Maintenance Due - Please schedule service</source>
        <translation>Entretien préventif dû - Veuillez planifier le service</translation>
    </message>
    <message>
        <source>Water Filter Due - Please replace filter</source>
        <translation>Filtre à eau dû - Veuillez remplacer le filtre</translation>
    </message>
    <message>
        <source>Care And Cleaning</source>
        <translation>Entretien et nettoyage</translation>
    </message>
    <message>
        <source>Active Notices</source>
        <translation>Avis actifs</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Nettoyer l'écran</translation>
    </message>
    <message>
        <source>Single Dispense</source>
        <translation>Distribution unique</translation>
    </message>
    <message>
        <source>(Active)</source>
        <translation>(Actif)</translation>
    </message>
    <message>
        <source>Exiting Factory Mode</source>
        <translation>Sortie du mode usine</translation>
    </message>
    <message>
        <source>Exit Factory Mode</source>
        <translation>Quitter le mode usine</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Software Package is Complete</source>
        <translation>Le paquet logiciel est terminé</translation>
    </message>
    <message>
        <source>You Can Remove the USB Drive</source>
        <translation>Vous pouvez retirer la clé USB</translation>
    </message>
    <message>
        <source>Screen Deactivated</source>
        <translation>Écran désactivé</translation>
    </message>
    <message>
        <source>Use a clean, soft cloth to wipe the touch panel free of any contaminants.</source>
        <translation>Utilisez un chiffon propre et doux pour débarrasser l'écran tactile de toute saleté.</translation>
    </message>
    <message>
        <source>Enter the free vend password</source>
        <translation>Entrez le mot de passe de distribution gratuite</translation>
    </message>
    <message>
        <source>Free Vend Password</source>
        <translation>Mot de passe de distribution gratuite</translation>
    </message>
</context>
<context>
    <name>uiNoticeHistory</name>
    <message>
        <source>Notice History</source>
        <translation>Historique des avis</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
</context>
<context>
    <name>uiRecipeSetup_Main</name>
    <message>
        <source>Export Recipe</source>
        <translation>Exporter la recette</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Importer la recette</translation>
    </message>
    <message>
        <source>Reset Failed</source>
        <translation>Échec de la réinitialisation</translation>
    </message>
    <message>
        <source>The shipped default recipes are missing or hold no recipe. The recipes were not changed.</source>
        <translation>Les recettes par défaut d'usine sont absentes ou ne contiennent aucune recette. Les recettes n'ont pas été modifiées.</translation>
    </message>
    <message>
        <source>Recipe Library</source>
        <translation>Bibliothèque de recettes</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifier la recette</translation>
    </message>
    <message>
        <source>Beverages Offered</source>
        <translation>Boissons offertes</translation>
    </message>
    <message>
        <source>Grind Weight</source>
        <translation>Poids de mouture</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>Infusion</translation>
    </message>
    <message>
        <source>Brew Rate</source>
        <translation>Débit d'infusion</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Recipe Name:</source>
        <translation>Nom de la recette :</translation>
    </message>
    <message>
        <source>Name Line 1:</source>
        <translation>Nom, ligne 1 :</translation>
    </message>
    <message>
        <source>Name Line 2:</source>
        <translation>Nom, ligne 2 :</translation>
    </message>
    <message>
        <source>Blank Recipe Name</source>
        <translation>Nom de recette vide</translation>
    </message>
    <message>
        <source>Please enter a Recipe Name.</source>
        <translation>Veuillez entrer un nom de recette.</translation>
    </message>
    <message>
        <source>Duplicate Recipe Name</source>
        <translation>Nom de recette en double</translation>
    </message>
    <message>
        <source>Please choose another name for the Recipe.</source>
        <translation>Veuillez choisir un autre nom pour la recette.</translation>
    </message>
    <message>
        <source>Recipe in Use</source>
        <translation>Recette utilisée</translation>
    </message>
    <message>
        <source>This Recipe is being offered on the Beverages Offered screen and can not be deleted or disabled.</source>
        <translation>Cette recette est offerte à l'écran Boissons offertes et ne peut être ni supprimée ni désactivée.</translation>
    </message>
    <message>
        <source>Default Recipe</source>
        <translation>Recette par défaut</translation>
    </message>
    <message>
        <source>This is a default supplied recipe and can not be deleted.</source>
        <translation>Il s'agit d'une recette fournie par défaut qui ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <source>Are you sure you want to delete and clear any statistics for Recipe: '</source>
        <translation>Voulez-vous vraiment supprimer la recette et effacer ses statistiques? Recette : '</translation>
    </message>
    <message>
        <source>Reset Recipes</source>
        <translation>Réinitialiser les recettes</translation>
    </message>
    <message>
        <source>Reset the recipe library to the default recipes?</source>
        <translation>Réinitialiser la bibliothèque avec les recettes par défaut?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There must be at least one active Recipe.</source>
        <translation>Il doit y avoir au moins une recette active.</translation>
    </message>
    <message>
        <source>There must be at least one size available for each Recipe.</source>
        <translation>Chaque recette doit avoir au moins un format disponible.</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nouvelle recette</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produit :</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Formats :</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Laisser de l'espace</translation>
    </message>
    <message>
        <source>Finish Rinse</source>
        <translation>Rinçage final</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiService_ActiveNotices</name>
    <message>
        <source>Cause of Alert</source>
        <translation>Cause de l'alerte</translation>
    </message>
    <message>
        <source>Suggested Action</source>
        <translation>Action recommandée</translation>
    </message>
    <message>
        <source>No Active Notices</source>
        <translation>Aucun avis actif</translation>
    </message>
</context>
<context>
    <name>uiService_EventLog</name>
    <message>
        <source>Fetching Data...</source>
        <translation>Récupération des données...</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>Donnée1</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Refresh Log</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
</context>
<context>
    <name>uiService_NoticeHistory</name>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Export DB Log</source>
        <translation>Exporter le journal BD</translation>
    </message>
</context>
<context>
    <name>uiSetupMain</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Product Setup</source>
        <translation>Configuration des produits</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Your Brand</source>
        <translation>Votre marque</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Vending</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Hide Software</source>
        <translation>Masquer logiciel</translation>
    </message>
    <message>
        <source>Show Software</source>
        <translation>Afficher logiciel</translation>
    </message>
    <message>
        <source>Upgrade Notes</source>
        <translation>Notes de mise à jour</translation>
    </message>
    <message>
        <source>Hide Configuration</source>
        <translation>Masquer configuration</translation>
    </message>
    <message>
        <source>Show Configuration</source>
        <translation>Afficher configuration</translation>
    </message>
    <message>
        <source>CONFIGURATION UPGRADE NOTES</source>
        <translation>NOTES DE MISE À JOUR DE LA CONFIGURATION</translation>
    </message>
    <message>
        <source>SOFTWARE UPGRADE NOTES</source>
        <translation>NOTES DE MISE À JOUR DU LOGICIEL</translation>
    </message>
</context>
<context>
    <name>uiStatistics_BeverageCupCount</name>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Carafe</source>
        <translation>Carafe</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>Réinitialiser les statistiques actuelles de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation>Aucune statistique à afficher</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Reset all the current statistics?</source>
        <translation>Réinitialiser toutes les statistiques actuelles ?</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Export</name>
    <message>
        <source>Daily Totals Report</source>
        <translation>Rapport des totaux quotidiens</translation>
    </message>
    <message>
        <source>Exporting Daily Totals Report</source>
        <translation>Exportation du rapport des totaux quotidiens</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Daily Totals Report failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du rapport des totaux quotidiens a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Daily Totals Report was Successful</source>
        <translation>RÉUSSITE 
 
Le rapport des totaux quotidiens a été exporté</translation>
    </message>
    <message>
        <source>Hourly Beverage Report</source>
        <translation>Rapport horaire des boissons</translation>
    </message>
    <message>
        <source>Exporting Hourly Beverage Report</source>
        <translation>Exportation du rapport horaire des boissons</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Hourly Beverage Report failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du rapport horaire des boissons a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Hourly Beverage Report was Successful</source>
        <translation>RÉUSSITE 
 
Le rapport horaire des boissons a été exporté</translation>
    </message>
    <message>
        <source>Beverage Database</source>
        <translation>Base de données des boissons</translation>
    </message>
    <message>
        <source>Exporting Beverage Database</source>
        <translation>Exportation de la base de données des boissons</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Beverage Database failed</source>
        <translation>ÉCHEC ! 
 
L'exportation de la base de données des boissons a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Beverage Database was Successful</source>
        <translation>RÉUSSITE 
 
La base de données des boissons a été exportée</translation>
    </message>
    <message>
        <source>Export Comm Log</source>
        <translation>Exporter le journal de communication</translation>
    </message>
    <message>
        <source>Exporting Communication Log</source>
        <translation>Exportation du journal de communication</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Comm Log Failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du journal de communication a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Comm Log was Successful</source>
        <translation>RÉUSSITE 
 
Le journal de communication a été exporté</translation>
    </message>
    <message>
        <source>Cleaning DataBase</source>
        <translation>Base de données de nettoyage</translation>
    </message>
    <message>
        <source>Exporting Cleaning DataBase</source>
        <translation>Exportation de la base de données de nettoyage</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Cleaning Event Log Failed</source>
        <translation>ÉCHEC ! 
 
L'exportation du journal de nettoyage a échoué</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Cleaning Event Log was Successful</source>
        <translation>RÉUSSITE 
 
Le journal de nettoyage a été exporté</translation>
    </message>
    <message>
        <source>Tap a button to export statistics</source>
        <translation>Touchez un bouton pour exporter les statistiques</translation>
    </message>
    <message>
        <source>Please insert a USB stick into the door</source>
        <translation>Veuillez insérer une clé USB dans la porte</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Machine</name>
    <message>
        <source> grams</source>
        <translation> grammes</translation>
    </message>
    <message>
        <source> gal</source>
        <translation> gal</translation>
    </message>
    <message>
        <source> L</source>
        <translation> L</translation>
    </message>
    <message>
        <source>Left Grinder Weight</source>
        <translation>Poids du moulin gauche</translation>
    </message>
    <message>
        <source>Center Grinder Weight</source>
        <translation>Poids du moulin central</translation>
    </message>
    <message>
        <source>Right Grinder Weight</source>
        <translation>Poids du moulin droit</translation>
    </message>
    <message>
        <source>Piston Cycles</source>
        <translation>Cycles du piston</translation>
    </message>
    <message>
        <source>Water Usage</source>
        <translation>Consommation d'eau</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>LIFETIME</source>
        <translation>CUMUL</translation>
    </message>
    <message>
        <source>Drink Count:</source>
        <translation>Boissons :</translation>
    </message>
    <message>
        <source>Left Total Grind Weight:</source>
        <translation>Poids moulu total gauche :</translation>
    </message>
    <message>
        <source>Center Total Grind Weight:</source>
        <translation>Poids moulu total central :</translation>
    </message>
    <message>
        <source>Right Total Grind Weight:</source>
        <translation>Poids moulu total droit :</translation>
    </message>
    <message>
        <source>Piston Cycles:</source>
        <translation>Cycles du piston :</translation>
    </message>
    <message>
        <source>Water Usage:</source>
        <translation>Consommation d'eau :</translation>
    </message>
    <message>
        <source>Powered On Lifetime:</source>
        <translation>Durée totale sous tension :</translation>
    </message>
    <message>
        <source>RECENT</source>
        <translation>RÉCENT</translation>
    </message>
    <message>
        <source>Active Recipe Drink Count:</source>
        <translation>Boissons des recettes actives :</translation>
    </message>
    <message>
        <source>Beverage Name:</source>
        <translation>Nom de la boisson :</translation>
    </message>
    <message>
        <source>Beverage Time:</source>
        <translation>Heure de la boisson :</translation>
    </message>
    <message>
        <source>SINCE POWER CYCLE</source>
        <translation>DEPUIS LA MISE SOUS TENSION</translation>
    </message>
    <message>
        <source>Uptime:</source>
        <translation>Temps de fonctionnement :</translation>
    </message>
    <message>
        <source>RESET RECENT STATISTICS</source>
        <translation>RÉINITIALISER LES STATISTIQUES RÉCENTES</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>Réinitialiser les statistiques actuelles de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Pas encore disponible</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Main</name>
    <message>
        <source>Cup Count</source>
        <translation>Tasses</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Care and Cleaning</source>
        <translation>Entretien et nettoyage</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>These statistics are not available on this machine.</source>
        <translation>Ces statistiques ne sont pas disponibles sur cette machine.</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Product</name>
    <message>
        <source>(lbs)</source>
        <translation>(lb)</translation>
    </message>
    <message>
        <source>(kg)</source>
        <translation>(kg)</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Amount </source>
        <translation>Quantité </translation>
    </message>
    <message>
        <source>Reset the current </source>
        <translation>Réinitialiser les statistiques actuelles de </translation>
    </message>
    <message>
        <source> statistics?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>No Statistics To Display</source>
        <translation>Aucune statistique à afficher</translation>
    </message>
    <message>
        <source>Reset all the current product statistics?  This will also reset each beverage's individual current product total.</source>
        <translation>Réinitialiser toutes les statistiques actuelles de produit ?  Le total actuel de produit de chaque boisson sera aussi réinitialisé.</translation>
    </message>
</context>
<context>
    <name>CustomizeUI_c</name>
    <message>
        <source>SELECT YOUR BEVERAGE</source>
        <translation>CHOISISSEZ VOTRE BOISSON</translation>
    </message>
    <message>
        <source>The Best Result in the Cup</source>
        <translation>Le meilleur résultat dans la tasse</translation>
    </message>
    <message>
        <source>TOUCH TO BEGIN</source>
        <translation>TOUCHEZ POUR COMMENCER</translation>
    </message>
    <message>
        <source>TOUCH</source>
        <translation>TOUCHEZ</translation>
    </message>
    <message>
        <source>TOUCH OR SCAN</source>
        <translation>TOUCHEZ OU NUMÉRISEZ</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Swiper</name>
    <message>
        <source>Select the style of swiper that is installed</source>
        <translation>Sélectionnez le type de racleur installé</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Nonremovable</source>
        <translation>Non amovible</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Vending</name>
    <message>
        <source>Vending Enabled</source>
        <translation>Vente activée</translation>
    </message>
    <message>
        <source>Note:  Ensure the vending kit is installed before trying to enable this feature.</source>
        <translation>Remarque :  Assurez-vous que le kit de vente est installé avant d'activer cette fonction.</translation>
    </message>
    <message>
        <source>Once the kit is installed and this checkbox is enabled, the information below will auto populate if a successful connection to the vending card reader is established.</source>
        <translation>Une fois le kit installé et cette case cochée, les renseignements ci-dessous se rempliront automatiquement si la connexion avec le lecteur de cartes est établie.</translation>
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation>Numéro de série :  </translation>
    </message>
    <message>
        <source>Software Version:  </source>
        <translation>Version du logiciel :  </translation>
    </message>
    <message>
        <source>Manufacturer Code:  </source>
        <translation>Code du fabricant :  </translation>
    </message>
    <message>
        <source>Model Number:  </source>
        <translation>Numéro de modèle :  </translation>
    </message>
</context>
<context>
    <name>EditStrip</name>
    <message>
        <source>Selected %1:</source>
        <translation>%1 sélectionné :</translation>
    </message>
    <message>
        <source>New %1</source>
        <translation>Nouveau %1</translation>
    </message>
    <message>
        <source>Reset To Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>ProductDelegate</name>
    <message>
        <source>[No Product Image]</source>
        <translation>[Aucune image du produit]</translation>
    </message>
</context>
<context>
    <name>uiEditProduct</name>
    <message>
        <source>Product Name Line 1</source>
        <translation>Nom du produit, ligne 1</translation>
    </message>
    <message>
        <source>Product Name Line 1:</source>
        <translation>Nom du produit, ligne 1 :</translation>
    </message>
    <message>
        <source>Product Name Line 2</source>
        <translation>Nom du produit, ligne 2</translation>
    </message>
    <message>
        <source>Product Name Line 2:</source>
        <translation>Nom du produit, ligne 2 :</translation>
    </message>
    <message>
        <source>Product Description Line 1</source>
        <translation>Description du produit, ligne 1</translation>
    </message>
    <message>
        <source>Product Description:</source>
        <translation>Description du produit :</translation>
    </message>
    <message>
        <source>Product Description Line 2</source>
        <translation>Description du produit, ligne 2</translation>
    </message>
    <message>
        <source>Product Description Line 2:</source>
        <translation>Description du produit, ligne 2 :</translation>
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation>Nom de produit vide</translation>
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation>Veuillez saisir un nom de produit.</translation>
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation>Nom de produit en double</translation>
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation>Veuillez choisir un autre nom pour le produit.</translation>
    </message>
    <message>
        <source>Product in Use by a Recipe</source>
        <translation>Produit utilisé par une recette</translation>
    </message>
    <message>
        <source>While the Product is being used by a Recipe the Product Type can not be changed.</source>
        <translation>Tant qu’une recette utilise le produit, le type de produit ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Sélectionner une image...</translation>
    </message>
    <message>
        <source>Product Grinder Calibration</source>
        <translation>Calibrage du moulin pour le produit</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>No Product Image</source>
        <translation>Aucune image du produit</translation>
    </message>
    <message>
        <source>Please select a Product Image</source>
        <translation>Veuillez sélectionner une image du produit</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>Voulez-vous vraiment annuler vos modifications?</translation>
    </message>
    <message>
        <source>Product Type</source>
        <translation>Type de produit</translation>
    </message>
    <message>
        <source>Roast Profile</source>
        <translation>Profil de torréfaction</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Image du produit</translation>
    </message>
    <message>
        <source>[No Product Image]</source>
        <translation>[Aucune image du produit]</translation>
    </message>
    <message>
        <source>Grinder Calibration</source>
        <translation>Calibrage du moulin</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_Main</name>
    <message>
        <source>Product Library</source>
        <translation>Bibliothèque de produits</translation>
    </message>
    <message>
        <source>Bean Hoppers</source>
        <translation>Trémies à grains</translation>
    </message>
    <message>
        <source>(Where is the Coffee?)</source>
        <translation>(Où est le café?)</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Product Setup</source>
        <translation>Configuration des produits</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_ProductLib</name>
    <message>
        <source>Reset Failed</source>
        <translation>Échec de la réinitialisation</translation>
    </message>
    <message>
        <source>The shipped default products or recipes are missing or empty. What they would replace was not changed.</source>
        <translation>Les produits ou les recettes par défaut d'usine sont absents ou vides. Ce qu'ils devaient remplacer n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Modification de</translation>
    </message>
    <message>
        <source>Enter New Product Name:</source>
        <translation>Saisissez le nom du nouveau produit :</translation>
    </message>
    <message>
        <source>Blank Product Name</source>
        <translation>Nom de produit vide</translation>
    </message>
    <message>
        <source>Please enter a Product Name.</source>
        <translation>Veuillez saisir un nom de produit.</translation>
    </message>
    <message>
        <source>Duplicate Product Name</source>
        <translation>Nom de produit en double</translation>
    </message>
    <message>
        <source>Please choose another name for the Product.</source>
        <translation>Veuillez choisir un autre nom pour le produit.</translation>
    </message>
    <message>
        <source>Editing Product</source>
        <translation>Modification du produit</translation>
    </message>
    <message>
        <source>Product in Use</source>
        <translation>Produit utilisé</translation>
    </message>
    <message>
        <source>This Product is being used by a Recipe and can not be deleted.</source>
        <translation>Une recette utilise ce produit; il ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Default Product</source>
        <translation>Produit par défaut</translation>
    </message>
    <message>
        <source>This is a default supplied product and can not be deleted.</source>
        <translation>Ce produit est fourni par défaut et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Delete Product </source>
        <translation>Supprimer le produit </translation>
    </message>
    <message>
        <source>Are you sure you want to delete Product: '</source>
        <translation>Voulez-vous vraiment supprimer le produit : '</translation>
    </message>
    <message>
        <source>Reset Products</source>
        <translation>Réinitialiser les produits</translation>
    </message>
    <message>
        <source>Reset the products and the recipes to the shipped defaults?</source>
        <translation>Rétablir les produits et les recettes aux valeurs d’usine?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>FlickableHopperList</name>
    <message>
        <source>[No Product Image]</source>
        <translation>[Aucune image du produit]</translation>
    </message>
    <message>
        <source>Hopper</source>
        <translation>Trémie</translation>
    </message>
    <message>
        <source> Disabled</source>
        <translation> désactivée</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
</context>
<context>
    <name>uiEditProduct_GrinderCal</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Grinder Starting...</source>
        <translation>Démarrage du moulin...</translation>
    </message>
    <message>
        <source>Grinding...</source>
        <translation>Mouture en cours...</translation>
    </message>
    <message>
        <source>Compressing Coffee...</source>
        <translation>Compactage du café...</translation>
    </message>
    <message>
        <source>Finishing Calibration</source>
        <translation>Fin de l'étalonnage</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Calibration Paused...</source>
        <translation>Étalonnage en pause...</translation>
    </message>
    <message>
        <source>Press 'Resume' to Continue</source>
        <translation>Appuyez sur « Reprendre » pour continuer</translation>
    </message>
    <message>
        <source>1. Ensure there is a cup or catch container in place</source>
        <translation>1. Assurez-vous qu'une tasse ou un récipient est en place</translation>
    </message>
    <message>
        <source>    to catch the spent grounds from the brew chamber.</source>
        <translation>    pour recueillir le marc de la chambre d'infusion.</translation>
    </message>
    <message>
        <source>2. Press Start and allow the unit to</source>
        <translation>2. Appuyez sur Démarrer et laissez l'appareil</translation>
    </message>
    <message>
        <source>    dispense.</source>
        <translation>    distribuer.</translation>
    </message>
    <message>
        <source>3. When complete, measure and enter the</source>
        <translation>3. Une fois terminé, pesez et entrez le</translation>
    </message>
    <message>
        <source>    weight in the scratchpad.</source>
        <translation>    poids dans le bloc-notes.</translation>
    </message>
    <message>
        <source>4. Repeat 3 times.</source>
        <translation>4. Répétez 3 fois.</translation>
    </message>
    <message>
        <source>5. Enter the Average Coffee Weight.</source>
        <translation>5. Entrez le poids moyen du café.</translation>
    </message>
    <message>
        <source>    NOTE:  The calibration value for each grinder is unique.</source>
        <translation>    REMARQUE :  La valeur d'étalonnage de chaque moulin est unique.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>AVERTISSEMENT !</translation>
    </message>
    <message>
        <source>Pressing Start Will Start Calibration!</source>
        <translation>Appuyer sur Démarrer lance l'étalonnage !</translation>
    </message>
    <message>
        <source>Grinder Error</source>
        <translation>Erreur du moulin</translation>
    </message>
    <message>
        <source>See Active Notice(s) screen.</source>
        <translation>Voir l'écran des avis actifs.</translation>
    </message>
    <message>
        <source>Average Coffee Weight</source>
        <translation>Poids moyen du café</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>Calculated Grind Rate: ~</source>
        <translation>Débit de mouture calculé : ~</translation>
    </message>
    <message>
        <source>grams/second</source>
        <translation>grammes/seconde</translation>
    </message>
    <message>
        <source>Scratchpad</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>gm</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Apply to Left</source>
        <translation>Appliquer à gauche</translation>
    </message>
    <message>
        <source>Apply to Center</source>
        <translation>Appliquer au centre</translation>
    </message>
    <message>
        <source>Apply to Right</source>
        <translation>Appliquer à droite</translation>
    </message>
    <message>
        <source>Apply To All</source>
        <translation>Appliquer à tous</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>Voulez-vous vraiment annuler vos modifications ?</translation>
    </message>
</context>
<context>
    <name>uiProductSetup_Hopper</name>
    <message>
        <source>Select Coffee For Each Hopper</source>
        <translation>Sélectionnez le café de chaque trémie</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>No Coffee Products Available</source>
        <translation>Aucun produit de café disponible</translation>
    </message>
    <message>
        <source>Please add some Coffee Products to the Product Library.</source>
        <translation>Veuillez ajouter des produits de café à la bibliothèque de produits.</translation>
    </message>
</context>
<context>
    <name>uiMainOptions</name>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>PRESS START AGAIN</source>
        <translation>APPUYEZ DE NOUVEAU SUR DÉMARRER</translation>
    </message>
    <message>
        <source>This Size Is Unavailable</source>
        <translation>Ce format n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Fill your cup with ice</source>
        <translation>Remplissez votre tasse de glace</translation>
    </message>
    <message>
        <source>Place cup below</source>
        <translation>Placez la tasse dessous</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Laisser de l'espace</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>CHECKOUT</source>
        <translation>PAYER</translation>
    </message>
    <message>
        <source>Charging card...</source>
        <translation>Paiement en cours...</translation>
    </message>
    <message>
        <source>Pay using the card reader below</source>
        <translation>Payez avec le lecteur de cartes ci-dessous</translation>
    </message>
    <message>
        <source>Menu represents cup size. Actual beverage volume varies based on product.</source>
        <translation>Le menu indique la taille de la tasse. Le volume réel de la boisson varie selon le produit.</translation>
    </message>
    <message>
        <source>Auto Brew</source>
        <translation>Infusion automatique</translation>
    </message>
    <message>
        <source>Time Between Brews</source>
        <translation>Temps entre les infusions</translation>
    </message>
    <message>
        <source>Auto Brew Interval</source>
        <translation>Intervalle d'infusion automatique</translation>
    </message>
    <message>
        <source>Welcome </source>
        <translation>Bienvenue </translation>
    </message>
    <message>
        <source>Please Place Cup Under Dispense Nozzle</source>
        <translation>Placez la tasse sous la buse de distribution</translation>
    </message>
    <message>
        <source>Your Drink will Begin in:</source>
        <translation>Votre boisson commencera dans :</translation>
    </message>
    <message>
        <source>Please Enter this Code in the Mobile Device</source>
        <translation>Entrez ce code dans l'appareil mobile</translation>
    </message>
</context>
<context>
    <name>RecipeItem</name>
    <message>
        <source>Unavailable</source>
        <translation>Non disponible</translation>
    </message>
</context>
<context>
    <name>uiMain</name>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Hopper(s) Removed</source>
        <translation>Trémie(s) retirée(s)</translation>
    </message>
    <message>
        <source>Install Hoppers to Continue</source>
        <translation>Installez les trémies pour continuer</translation>
    </message>
    <message>
        <source>Door Opened</source>
        <translation>Porte ouverte</translation>
    </message>
    <message>
        <source>Close the Door to Continue.</source>
        <translation>Fermez la porte pour continuer.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed</source>
        <translation>Bac à marc retiré</translation>
    </message>
    <message>
        <source>Install Grounds Bin to Continue.</source>
        <translation>Installez le bac à marc pour continuer.</translation>
    </message>
    <message>
        <source>Empty and Clean Grounds Bin</source>
        <translation>Videz et nettoyez le bac à marc</translation>
    </message>
    <message>
        <source>Drip Tray Installed</source>
        <translation>Plateau d'égouttage installé</translation>
    </message>
    <message>
        <source>Did you Clean the Drip Tray?</source>
        <translation>Avez-vous nettoyé le plateau d'égouttage?</translation>
    </message>
    <message>
        <source>Drip Tray Removed</source>
        <translation>Plateau d'égouttage retiré</translation>
    </message>
    <message>
        <source>Install the Drip Tray to Continue.</source>
        <translation>Installez le plateau d'égouttage pour continuer.</translation>
    </message>
    <message>
        <source>Drip Tray Cleaning Recommended</source>
        <translation>Nettoyage du plateau d'égouttage recommandé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Power Cycle and if Error Persists, Call for Service.</source>
        <translation>Éteignez puis rallumez; si l'erreur persiste, appelez le service technique.</translation>
    </message>
    <message>
        <source>Control Board Boot Software Present...</source>
        <translation>Logiciel d'amorçage de la carte de commande présent...</translation>
    </message>
    <message>
        <source>Control Board Boot Updater Software Present...</source>
        <translation>Logiciel de mise à jour de l'amorçage de la carte de commande présent...</translation>
    </message>
    <message>
        <source>Control Board Test Software Present...</source>
        <translation>Logiciel de test de la carte de commande présent...</translation>
    </message>
    <message>
        <source>Control Board Not Connected.</source>
        <translation>Carte de commande non connectée.</translation>
    </message>
    <message>
        <source>HVIO Control Board Not Connected.</source>
        <translation>Carte de commande HVIO non connectée.</translation>
    </message>
    <message>
        <source>Initialization, Please Wait...</source>
        <translation>Initialisation, veuillez patienter...</translation>
    </message>
    <message>
        <source>Upper Door Opened</source>
        <translation>Porte supérieure ouverte</translation>
    </message>
    <message>
        <source>Close the Upper Door to Continue.</source>
        <translation>Fermez la porte supérieure pour continuer.</translation>
    </message>
    <message>
        <source>Lower Door Opened</source>
        <translation>Porte inférieure ouverte</translation>
    </message>
    <message>
        <source>Close Lower Door to Continue.</source>
        <translation>Fermez la porte inférieure pour continuer.</translation>
    </message>
    <message>
        <source>Hopper Removed</source>
        <translation>Trémie retirée</translation>
    </message>
    <message>
        <source>Left Hopper Not Detected</source>
        <translation>Trémie gauche non détectée</translation>
    </message>
    <message>
        <source>Install Left Hopper to Continue</source>
        <translation>Installez la trémie gauche pour continuer</translation>
    </message>
    <message>
        <source>Center Hopper Not Detected</source>
        <translation>Trémie centrale non détectée</translation>
    </message>
    <message>
        <source>Install Center Hopper to Continue</source>
        <translation>Installez la trémie centrale pour continuer</translation>
    </message>
    <message>
        <source>Hoppers Removed</source>
        <translation>Trémies retirées</translation>
    </message>
    <message>
        <source>Left and Center Hopper Not Detected</source>
        <translation>Trémies gauche et centrale non détectées</translation>
    </message>
    <message>
        <source>Install Left and Center Hopper to Continue</source>
        <translation>Installez les trémies gauche et centrale pour continuer</translation>
    </message>
    <message>
        <source>Right Hopper Not Detected</source>
        <translation>Trémie droite non détectée</translation>
    </message>
    <message>
        <source>Install Right Hopper to Continue</source>
        <translation>Installez la trémie droite pour continuer</translation>
    </message>
    <message>
        <source>Left and Right Hopper Not Detected</source>
        <translation>Trémies gauche et droite non détectées</translation>
    </message>
    <message>
        <source>Install Left and Right Hopper to Continue</source>
        <translation>Installez les trémies gauche et droite pour continuer</translation>
    </message>
    <message>
        <source>Center and Right Hopper Not Detected</source>
        <translation>Trémies centrale et droite non détectées</translation>
    </message>
    <message>
        <source>Install Center and Right Hopper to Continue</source>
        <translation>Installez les trémies centrale et droite pour continuer</translation>
    </message>
    <message>
        <source>No Hoppers Detected</source>
        <translation>Aucune trémie détectée</translation>
    </message>
    <message>
        <source>Install All Hoppers to Continue</source>
        <translation>Installez toutes les trémies pour continuer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Hot Water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Push and Hold</source>
        <translation>Maintenez enfoncé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Keypad Navigation</source>
        <translation>Navigation au clavier</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>uiTraining_Main</name>
    <message>
        <source>Training</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
</context>
<context>
    <name>uiTraining_Viewer</name>
    <message>
        <source>Table of Contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Enter Slide Show Timing in sec </source>
        <translation>Durée par diapositive en s </translation>
    </message>
</context>
<context>
    <name>ContentChooser</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your changes?</source>
        <translation>Voulez-vous vraiment annuler vos modifications?</translation>
    </message>
</context>
<context>
    <name>ImageSelector</name>
    <message>
        <source>Tap an image to select:</source>
        <translation>Touchez une image pour la choisir :</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur!</translation>
    </message>
</context>
<context>
    <name>VideoSelector</name>
    <message>
        <source>Select Video</source>
        <translation>Choisir une vidéo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Invalid Video File - Remove Audio</source>
        <translation>Fichier vidéo non valide - Retirez le son</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_BrewVideo</name>
    <message>
        <source>Select BrewVideo video...</source>
        <translation>Choisir la vidéo d&apos;infusion...</translation>
    </message>
    <message>
        <source>Touch video to change</source>
        <translation>Touchez la vidéo pour la changer</translation>
    </message>
    <message>
        <source>Touch to select video</source>
        <translation>Touchez pour choisir une vidéo</translation>
    </message>
    <message>
        <source>Brew Video Enable</source>
        <translation>Activer la vidéo d&apos;infusion</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_ContentNote</name>
    <message>
        <source>Content from a USB stick is not available in this software version.</source>
        <translation>Le contenu d&apos;une clé USB n&apos;est pas offert dans cette version du logiciel.</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Main</name>
    <message>
        <source>Home Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Size Selection</source>
        <translation>Choix du format</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>de fin</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Brew Video</source>
        <translation>Vidéo d&apos;infusion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Reboot Required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>Press OK to reboot the system.</source>
        <translation>Appuyez sur OK pour redémarrer le système.</translation>
    </message>
    <message>
        <source>Your Brand</source>
        <translation>Votre Marque</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainOptions</name>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Edit Cup Size Name:</source>
        <translation>Modifier le nom du format :</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Choisir une image...</translation>
    </message>
    <message>
        <source>Cup Image Size: </source>
        <translation>Taille de l&apos;image de tasse : </translation>
    </message>
    <message>
        <source>Cup Images and Name:</source>
        <translation>Images de tasse et nom :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Cup Images:</source>
        <translation>Images de tasse :</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Iced</source>
        <translation>Glacé</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Laisser de l&apos;espace</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Cup Images</source>
        <translation>Images de tasse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>de recette</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_MainUI</name>
    <message>
        <source>Slogan:</source>
        <translation>Slogan :</translation>
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation>Réinitialiser le slogan</translation>
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation>Voulez-vous vraiment remettre le slogan à sa valeur d&apos;usine?</translation>
    </message>
    <message>
        <source>Select Branding Logo...</source>
        <translation>Choisir le logo de la marque...</translation>
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation>Choisir l&apos;image de fond...</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touchez</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>NOTE: Image placement on background is not to scale</source>
        <translation>REMARQUE : la position des images sur le fond n&apos;est pas à l&apos;échelle</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Theme Color</source>
        <translation>Couleur du thème</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Use Full Size Recipe Image</source>
        <translation>Utiliser l&apos;image de recette pleine grandeur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Notes: Set all to 1&apos;s for Black, 255&apos;s for White.</source>
        <translation>Remarques : tout à 1 pour le noir, à 255 pour le blanc.</translation>
    </message>
    <message>
        <source>This theme color will be used on the &apos;Ending Sequence&apos; as well</source>
        <translation>Cette couleur du thème servira aussi pour la « Séquence de fin »</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_RecipeGrid</name>
    <message>
        <source>Image Size: </source>
        <translation>Taille de l&apos;image : </translation>
    </message>
    <message>
        <source>(w) x </source>
        <translation>(l) x </translation>
    </message>
    <message>
        <source>(h)</source>
        <translation>(h)</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>Haut/Bas</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Gauche/Droite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_ScreenSaver</name>
    <message>
        <source>Prompt Text:</source>
        <translation>Texte du bouton :</translation>
    </message>
    <message>
        <source>Select Screensaver video...</source>
        <translation>Choisir la vidéo de l&apos;économiseur...</translation>
    </message>
    <message>
        <source>(Touch video to change)</source>
        <translation>(Touchez la vidéo pour la changer)</translation>
    </message>
    <message>
        <source>(Touch button to customize the text)</source>
        <translation>(Touchez le bouton pour personnaliser le texte)</translation>
    </message>
    <message>
        <source>Screensaver Enable</source>
        <translation>Activer l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Show Prompt Button</source>
        <translation>Afficher le bouton d&apos;invitation</translation>
    </message>
    <message>
        <source>Screensaver Timeout - Customer</source>
        <translation>Délai de l&apos;économiseur - Client</translation>
    </message>
    <message>
        <source> (seconds)</source>
        <translation> (secondes)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Screensaver Timeout - Setup</source>
        <translation>Délai de l&apos;économiseur - Configuration</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_SecondaryUI</name>
    <message>
        <source>Slogan:</source>
        <translation>Slogan :</translation>
    </message>
    <message>
        <source>Slogan Reset</source>
        <translation>Réinitialiser le slogan</translation>
    </message>
    <message>
        <source>Do you really want to reset the slogan back to the factory default value?</source>
        <translation>Voulez-vous vraiment remettre le slogan à sa valeur d&apos;usine?</translation>
    </message>
    <message>
        <source>Beverage Complete Preview...</source>
        <translation>Aperçu de la boisson terminée...</translation>
    </message>
    <message>
        <source>Select Background Image...</source>
        <translation>Choisir l&apos;image de fond...</translation>
    </message>
    <message>
        <source>Select Ending Sequence Banner...</source>
        <translation>Choisir la bannière de la séquence de fin...</translation>
    </message>
    <message>
        <source>Touch Image To Change Ending Sequence Banner</source>
        <translation>Touchez l&apos;image pour changer la bannière de fin</translation>
    </message>
    <message>
        <source>Note: Above image displayed on energy saver and scheduler screens</source>
        <translation>Remarque : l&apos;image ci-dessus s&apos;affiche sur les écrans d&apos;économie d&apos;énergie et d&apos;horaire</translation>
    </message>
    <message>
        <source>Show Ending Sequence</source>
        <translation>Afficher la séquence de fin</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>SysMonitor_c</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation>APPLICATION DES MODIFICATIONS</translation>
    </message>
    <message>
        <source>PREPARING TO UPDATE</source>
        <translation>PRÉPARATION DE LA MISE À JOUR</translation>
    </message>
</context>
<context>
    <name>uiProgramPrompt</name>
    <message>
        <source>Software update available! </source>
        <translation>Mise à jour du logiciel disponible! </translation>
    </message>
    <message>
        <source>Configuration update available! </source>
        <translation>Mise à jour de la configuration disponible! </translation>
    </message>
    <message>
        <source>Software Update available! </source>
        <translation>Mise à jour du logiciel disponible! </translation>
    </message>
    <message>
        <source>Would you like to update the system or ignore?</source>
        <translation>Voulez-vous mettre à jour le système ou ignorer?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Description Notes</source>
        <translation>Notes de description</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Description Notes:</source>
        <translation>Notes de description :</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>Notes de version :</translation>
    </message>
    <message>
        <source>System Update Started </source>
        <translation>Mise à jour du système commencée </translation>
    </message>
    <message>
        <source>The system will now be resetting and performing the update</source>
        <translation>Le système va maintenant redémarrer et effectuer la mise à jour</translation>
    </message>
    <message>
        <source>Follow on screen prompts</source>
        <translation>Suivez les instructions à l&apos;écran</translation>
    </message>
    <message>
        <source>System is Up to date </source>
        <translation>Le système est à jour </translation>
    </message>
    <message>
        <source>The system will return to normal operation</source>
        <translation>Le système reviendra au fonctionnement normal</translation>
    </message>
    <message>
        <source>System can not be updated because IO board is not connected.</source>
        <translation>Le système ne peut pas être mis à jour car la carte d&apos;E/S n&apos;est pas connectée.</translation>
    </message>
</context>
<context>
    <name>uiRestartScreen</name>
    <message>
        <source>APPLYING CHANGES</source>
        <translation>APPLICATION DES MODIFICATIONS</translation>
    </message>
    <message>
        <source>PLEASE BE PATIENT</source>
        <translation>VEUILLEZ PATIENTER</translation>
    </message>
    <message>
        <source>IF THIS MESSAGE IS SHOWN FOR MORE THAN ONE MINUTE PLEASE POWER CYCLE THE MACHINE.</source>
        <translation>SI CE MESSAGE S&apos;AFFICHE PENDANT PLUS D&apos;UNE MINUTE, ÉTEIGNEZ PUIS RALLUMEZ LA MACHINE.</translation>
    </message>
    <message>
        <source>PLEASE POWER CYCLE THE MACHINE</source>
        <translation>ÉTEIGNEZ PUIS RALLUMEZ LA MACHINE</translation>
    </message>
    <message>
        <source>THE POWER SWITCH IS LOCATED BEHIND THE BREWER DOOR.</source>
        <translation>L&apos;INTERRUPTEUR D&apos;ALIMENTATION SE TROUVE DERRIÈRE LA PORTE DE LA CAFETIÈRE.</translation>
    </message>
</context>
<context>
    <name>Components_MessageCenter</name>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
</context>
<context>
    <name>BarcodePrinter_c</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Can't Open Port</source>
        <translation>Impossible d'ouvrir le port</translation>
    </message>
    <message>
        <source>Not Responding</source>
        <translation>Ne répond pas</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Couvercle ouvert</translation>
    </message>
    <message>
        <source>Paper Feed</source>
        <translation>Avance du papier</translation>
    </message>
    <message>
        <source>Out Of Paper</source>
        <translation>Plus de papier</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Low Paper</source>
        <translation>Papier presque épuisé</translation>
    </message>
    <message>
        <source>not received</source>
        <translation>non reçu</translation>
    </message>
    <message>
        <source>Unknown Printer Status</source>
        <translation>État d'imprimante inconnu</translation>
    </message>
    <message>
        <source>Please scan this barcode at</source>
        <translation>Veuillez scanner ce code-barres à</translation>
    </message>
    <message>
        <source>checkout to pay for your beverage.</source>
        <translation>la caisse pour payer votre boisson.</translation>
    </message>
    <message>
        <source> : Barcode Printer Data Report for </source>
        <translation> : Rapport des données de l&apos;imprimante de codes-barres pour </translation>
    </message>
    <message>
        <source>Barcode ID</source>
        <translation>ID de code-barres</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Machine Information not set</source>
        <translation>Information sur la machine non définie</translation>
    </message>
    <message>
        <source>Barcode Printer Data</source>
        <translation>Données de l&apos;imprimante de codes-barres</translation>
    </message>
    <message>
        <source>Machine Info: </source>
        <translation>Info. machine : </translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Serial Number: </source>
        <translation>Numéro de série : </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>[ID NOT SET]</source>
        <translation>[ID NON DÉFINI]</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Prix : </translation>
    </message>
    <message>
        <source>End Barcode Printer Data</source>
        <translation>Fin des données de l&apos;imprimante de codes-barres</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Barcode</name>
    <message>
        <source>Small Price:</source>
        <translation>Prix petit :</translation>
    </message>
    <message>
        <source>Medium Price:</source>
        <translation>Prix moyen :</translation>
    </message>
    <message>
        <source>Large Price:</source>
        <translation>Prix grand :</translation>
    </message>
    <message>
        <source>Extra Large Price:</source>
        <translation>Prix très grand :</translation>
    </message>
    <message>
        <source>Carafe Price:</source>
        <translation>Prix carafe :</translation>
    </message>
    <message>
        <source>Unprintable Characters</source>
        <translation>Caractères non imprimables</translation>
    </message>
    <message>
        <source>Warning, the following characters in the active Recipe names, Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation>Attention : les caractères suivants des noms de recettes actives, de l&apos;information sur la machine ou des instructions ne peuvent pas être imprimés et seront ignorés : </translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the Barcode ID data was Successful</source>
        <translation>SUCCÈS 
 
L&apos;exportation des données d&apos;ID de codes-barres a réussi</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Barcode ID data Failed</source>
        <translation>ÉCHEC! 
 
L&apos;exportation des données d&apos;ID de codes-barres a échoué</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Set Printed Fields</source>
        <translation>Champs imprimés</translation>
    </message>
    <message>
        <source>Warning, the following characters in the Machine Information, or Instructions are not supported when printing and will be ignored: </source>
        <translation>Attention : les caractères suivants de l&apos;information sur la machine ou des instructions ne peuvent pas être imprimés et seront ignorés : </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Recipe Barcode ID not valid</source>
        <translation>ID de code-barres non valide</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2</source>
        <translation>Entrez un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>Recipe Barcode ID already in use</source>
        <translation>ID de code-barres déjà utilisé</translation>
    </message>
    <message>
        <source>Please select a unique Barcode ID for each Recipe/Size combination</source>
        <translation>Choisissez un ID de code-barres unique pour chaque combinaison recette/format</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Barcode Printer Enabled</source>
        <translation>Imprimante de codes-barres activée</translation>
    </message>
    <message>
        <source>Status:  </source>
        <translation>État :  </translation>
    </message>
    <message>
        <source>Printer Model:  </source>
        <translation>Modèle d&apos;imprimante :  </translation>
    </message>
    <message>
        <source>Serial Number:  </source>
        <translation>Numéro de série :  </translation>
    </message>
    <message>
        <source>Firmware Version:  </source>
        <translation>Version du micrologiciel :  </translation>
    </message>
    <message>
        <source> Generate Barcode ID&apos;s </source>
        <translation> Générer les ID </translation>
    </message>
    <message>
        <source>Starting Barcode ID</source>
        <translation>ID de code-barres de départ</translation>
    </message>
    <message>
        <source> Clear Barcode ID&apos;s </source>
        <translation> Effacer les ID </translation>
    </message>
    <message>
        <source> Set Print Fields </source>
        <translation> Champs imprimés </translation>
    </message>
    <message>
        <source> Export Settings </source>
        <translation> Exporter </translation>
    </message>
    <message>
        <source> Print Settings </source>
        <translation> Imprimer </translation>
    </message>
    <message>
        <source>Clear Recipe Barcode ID&apos;s</source>
        <translation>Effacer les ID de codes-barres</translation>
    </message>
    <message>
        <source>This will clear all Recipe Barcode ID&apos;s and can not be undone once the Save button is activited. Continue?</source>
        <translation>Tous les ID de codes-barres des recettes seront effacés, sans retour possible une fois Enregistrer activé. Continuer?</translation>
    </message>
    <message>
        <source>Export Barcode Data to USB Drive</source>
        <translation>Exporter les données de codes-barres vers la clé USB</translation>
    </message>
    <message>
        <source>The printer settings will be exported to a .csv file on the USB Stick.</source>
        <translation>Les réglages de l&apos;imprimante seront exportés dans un fichier .csv sur la clé USB.</translation>
    </message>
    <message>
        <source>Print Barcode Data</source>
        <translation>Imprimer les données de codes-barres</translation>
    </message>
    <message>
        <source>The printer settings will be sent to the printer.</source>
        <translation>Les réglages de l&apos;imprimante seront envoyés à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix :</translation>
    </message>
</context>
<context>
    <name>SetPrinterFields</name>
    <message>
        <source>Recipe Name</source>
        <translation>Nom de la recette</translation>
    </message>
    <message>
        <source>Recipe Size</source>
        <translation>Format de la recette</translation>
    </message>
    <message>
        <source>Recipe Price</source>
        <translation>Prix de la recette</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Information sur la machine</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Instructions Line 1</source>
        <translation>Instructions, ligne 1</translation>
    </message>
    <message>
        <source>Instructions Line 2</source>
        <translation>Instructions, ligne 2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>uiEnergySaver</name>
    <message>
        <source>The machine is currently in Energy Saver mode, touch screen to exit.</source>
        <translation>L&apos;appareil est en mode économie d&apos;énergie; touchez l&apos;écran pour quitter.</translation>
    </message>
    <message>
        <source>Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.</source>
        <translation>Remarque : À la sortie, l&apos;appareil prend généralement plusieurs minutes pour revenir à la bonne température d&apos;infusion.</translation>
    </message>
</context>
<context>
    <name>uiScheduler</name>
    <message>
        <source>The machine is currently scheduled off, touch screen to exit.</source>
        <translation>L&apos;appareil est arrêté selon l&apos;horaire; touchez l&apos;écran pour quitter.</translation>
    </message>
    <message>
        <source>Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.</source>
        <translation>Remarque : À la sortie, l&apos;appareil prend généralement plusieurs minutes pour revenir à la bonne température d&apos;infusion.</translation>
    </message>
    <message>
        <source>A password is required to exit.</source>
        <translation>Un mot de passe est requis pour quitter.</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_EnergySaver</name>
    <message>
        <source>Energy Saver Enabled</source>
        <translation>Économie d&apos;énergie activée</translation>
    </message>
    <message>
        <source>Note:  If this feature is enabled, after:</source>
        <translation>Remarque :  Si cette fonction est activée, après :</translation>
    </message>
    <message>
        <source>  Stage 1:  2 hours of inactivity - The screen saver video will be stopped</source>
        <translation>  Étape 1 :  2 heures d&apos;inactivité - La vidéo de l&apos;écran de veille s&apos;arrêtera</translation>
    </message>
    <message>
        <source>and the backlight will dim.</source>
        <translation>et le rétroéclairage baissera.</translation>
    </message>
    <message>
        <source>  Stage 2:  4 hours of inactivity - In addition to Stage 1, the brew tank</source>
        <translation>  Étape 2 :  4 heures d&apos;inactivité - En plus de l&apos;étape 1, la température</translation>
    </message>
    <message>
        <source>temperature will be set to 140 degree F (60 C).</source>
        <translation>du réservoir d&apos;infusion sera réglée à 140 °F (60 °C).</translation>
    </message>
    <message>
        <source>  Touching the screen at any time will exit the Energy Saver feature.</source>
        <translation>  Toucher l&apos;écran à tout moment quitte l&apos;économie d&apos;énergie.</translation>
    </message>
    <message>
        <source>Note: Ending sequence overlay branding image is used on the energy saver screen</source>
        <translation>Remarque : L&apos;image de marque superposée de fin de séquence est utilisée sur l&apos;écran d&apos;économie d&apos;énergie</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Scheduler</name>
    <message>
        <source>Scheduler Enabled</source>
        <translation>Horaire activé</translation>
    </message>
    <message>
        <source>Password Required To Exit</source>
        <translation>Mot de passe requis pour quitter</translation>
    </message>
    <message>
        <source>Note: If this is enabled and the scheduler is active,</source>
        <translation>Remarque : Si ceci est activé et que l&apos;horaire est actif,</translation>
    </message>
    <message>
        <source>a password prompt will be shown when the screen is touched.</source>
        <translation>un mot de passe sera demandé au toucher de l&apos;écran.</translation>
    </message>
    <message>
        <source>On Time</source>
        <translation>Heure de mise en marche</translation>
    </message>
    <message>
        <source>Off Time</source>
        <translation>Heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Note: Ending sequence overlay branding image is used on the machine scheduled off screen</source>
        <translation>Remarque : L&apos;image de marque superposée de fin de séquence est utilisée sur l&apos;écran d&apos;arrêt programmé</translation>
    </message>
</context>
<context>
    <name>Scheduler_c</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>PowerMonitor_c</name>
    <message>
        <source>Less than one minute</source>
        <translation>Moins d&apos;une minute</translation>
    </message>
    <message numerus="yes">
        <source> day(s), %n</source>
        <translation>
            <numerusform>jour</numerusform>
            <numerusform>jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> hour(s), %n</source>
        <translation>
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minute(s), %n</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CareLog_c</name>
    <message>
        <source>Care and Cleaning Report</source>
        <translation>Rapport d&apos;entretien et de nettoyage</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Report Date/Time</source>
        <translation>Date/heure du rapport</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Type de rapport</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Plage de dates</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Counts(Lifetime): </source>
        <translation>Comptes(Cumul) : </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>(Lifetime):</source>
        <translation>(Cumul) :</translation>
    </message>
    <message>
        <source>Event, Date, Time</source>
        <translation>Événement, Date, Heure</translation>
    </message>
    <message>
        <source>End of Report</source>
        <translation>Fin du rapport</translation>
    </message>
</context>
<context>
    <name>CareLogTable</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
</context>
<context>
    <name>uiStatistics_Cleaning</name>
    <message>
        <source>SUCCESS 
 
Exporting the Care and Cleaning Report was Successful</source>
        <translation>RÉUSSITE 
 
Le rapport d&apos;entretien et de nettoyage a été exporté</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the Care and Cleaning Report Failed</source>
        <translation>ÉCHEC ! 
 
L&apos;exportation du rapport d&apos;entretien et de nettoyage a échoué</translation>
    </message>
    <message>
        <source>Fetching Data...</source>
        <translation>Récupération des données...</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Plage de dates</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>Cumul</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Press to Cancel</source>
        <translation>Appuyez pour annuler</translation>
    </message>
    <message>
        <source>Press to Edit</source>
        <translation>Appuyez pour modifier</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Exporting the Care and Cleaning Report</source>
        <translation>Exportation du rapport d&apos;entretien et de nettoyage</translation>
    </message>
    <message>
        <source>Clean Complete:</source>
        <translation>Nettoyage terminé :</translation>
    </message>
    <message>
        <source>Cleaning Interrupted:</source>
        <translation>Nettoyage interrompu :</translation>
    </message>
    <message>
        <source>Cleaning Rinse Interrupted:</source>
        <translation>Rinçage du nettoyage interrompu :</translation>
    </message>
    <message>
        <source>Cleaning Required Lockout:</source>
        <translation>Blocage nettoyage requis :</translation>
    </message>
    <message>
        <source>Last Clean Date/Time:</source>
        <translation>Date/heure du dernier nettoyage :</translation>
    </message>
    <message>
        <source>Cleaner Usage:</source>
        <translation>Consommation de nettoyant :</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Rinse Complete:</source>
        <translation>Rinçage terminé :</translation>
    </message>
    <message>
        <source>Last Rinse Date/Time:</source>
        <translation>Date/heure du dernier rinçage :</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>RecipeExportPanel</name>
    <message>
        <source>Export Recipe</source>
        <translation>Exporter la recette</translation>
    </message>
    <message>
        <source>Gathering Recipe Information</source>
        <translation>Collecte des informations de la recette</translation>
    </message>
    <message>
        <source>  PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>  NE RETIREZ PAS LA CLÉ USB...</translation>
    </message>
    <message>
        <source>Writing Recipe Information to USB Stick.</source>
        <translation>Écriture des informations de la recette sur la clé USB.</translation>
    </message>
    <message>
        <source> PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation> NE RETIREZ PAS LA CLÉ USB...</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>ÉCHEC!</translation>
    </message>
    <message>
        <source> Export Recipe Failed to Prepare Recipe Data.</source>
        <translation> L'exportation n'a pas pu préparer les données de la recette.</translation>
    </message>
    <message>
        <source> Make sure Recipe Exists and Try Again.</source>
        <translation> Vérifiez que la recette existe et réessayez.</translation>
    </message>
    <message>
        <source> Export Recipe Failed to Write USB Stick.</source>
        <translation> L'exportation n'a pas pu écrire sur la clé USB.</translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted.</source>
        <translation> Vérifiez que la clé USB est insérée.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>RÉUSSITE</translation>
    </message>
    <message>
        <source>Exporting Recipe Complete</source>
        <translation>Exportation de la recette terminée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RecipeImportPanel</name>
    <message>
        <source>Validating Recipe Information</source>
        <translation>Validation des informations de la recette</translation>
    </message>
    <message>
        <source> Please Wait...</source>
        <translation> Veuillez patienter...</translation>
    </message>
    <message>
        <source>Writing Recipe Information.</source>
        <translation>Écriture des informations de la recette.</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>ÉCHEC!</translation>
    </message>
    <message>
        <source> Import Recipe Failed to Read Recipe Data.</source>
        <translation> L'importation n'a pas pu lire les données de la recette.</translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted and try again.</source>
        <translation> Vérifiez que la clé USB est insérée et réessayez.</translation>
    </message>
    <message>
        <source> Import Recipe Failed to validate recipe files.</source>
        <translation> L'importation n'a pas pu valider les fichiers de la recette.</translation>
    </message>
    <message>
        <source> Make sure recipe was created from a valid export from a machine.</source>
        <translation> Vérifiez que la recette provient d'une exportation valide d'une machine.</translation>
    </message>
    <message>
        <source> Import Recipe Failed to add new recipe.</source>
        <translation> L'importation n'a pas pu ajouter la nouvelle recette.</translation>
    </message>
    <message>
        <source> Make sure USB stick has been inserted, and try again.</source>
        <translation> Vérifiez que la clé USB est insérée, et réessayez.</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>RÉUSSITE!</translation>
    </message>
    <message>
        <source>Importing Recipe Complete</source>
        <translation>Importation de la recette terminée</translation>
    </message>
    <message>
        <source>Importing Recipe Information</source>
        <translation>Importation des informations de la recette</translation>
    </message>
    <message>
        <source>No recipes found on the USB stick.</source>
        <translation>Aucune recette trouvée sur la clé USB.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> To sell it, turn it on in Beverages Offered.</source>
        <translation> Pour la vendre, activez-la dans Boissons offertes.</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Main</name>
    <message>
        <source>Clean</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>Swiper</source>
        <translation>Racleur</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Drain</source>
        <translation>Vidanger</translation>
    </message>
    <message>
        <source>This page is not available on this machine.</source>
        <translation>Cette page n&apos;est pas disponible sur cette machine.</translation>
    </message>
    <message>
        <source>Care And Cleaning</source>
        <translation>Entretien et nettoyage</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Clean</name>
    <message>
        <source>Press Start to begin</source>
        <translation>Appuyez sur Démarrer pour commencer</translation>
    </message>
    <message>
        <source>Press Next to continue</source>
        <translation>Appuyez sur Suivant pour continuer</translation>
    </message>
    <message>
        <source>Swiper Cleaning</source>
        <translation>Nettoyage du racleur</translation>
    </message>
    <message>
        <source>Drip Tray Cleaning</source>
        <translation>Nettoyage de l&apos;égouttoir</translation>
    </message>
    <message>
        <source>Please have cleaning tube ready</source>
        <translation>Préparez le tube de nettoyage</translation>
    </message>
    <message>
        <source>Place cleaning tube under the dispense nozzle</source>
        <translation>Placez le tube de nettoyage sous la buse de distribution</translation>
    </message>
    <message>
        <source>Please have liquid cleaner available.</source>
        <translation>Ayez du nettoyant liquide à portée de main.</translation>
    </message>
    <message>
        <source>Last chance to have liquid cleaner available</source>
        <translation>Dernière occasion d&apos;avoir du nettoyant liquide à portée de main</translation>
    </message>
    <message>
        <source>Replace or refill under counter liquid cleaner.</source>
        <translation>Remplacez ou remplissez le nettoyant liquide sous le comptoir.</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Liquid Cleaner Refill</source>
        <translation>Remplissage du nettoyant liquide</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Liquid Cleaner Refill Finishing Up</source>
        <translation>Fin du remplissage du nettoyant liquide</translation>
    </message>
    <message>
        <source>Close the door to continue</source>
        <translation>Fermez la porte pour continuer</translation>
    </message>
    <message>
        <source>Wipe off the pickup tube and place it inside the lower door</source>
        <translation>Essuyez le tube d&apos;aspiration et placez-le dans la porte inférieure</translation>
    </message>
    <message>
        <source>Open lower door to continue</source>
        <translation>Ouvrez la porte inférieure pour continuer</translation>
    </message>
    <message>
        <source>Checking Liquid Cleaner Level...</source>
        <translation>Vérification du niveau de nettoyant liquide...</translation>
    </message>
    <message>
        <source>Liquid Cleaner Refill Error!</source>
        <translation>Erreur de remplissage du nettoyant liquide!</translation>
    </message>
    <message>
        <source>Remove the pickup tube from the inside of the door</source>
        <translation>Retirez le tube d&apos;aspiration de l&apos;intérieur de la porte</translation>
    </message>
    <message>
        <source>Insert the pickup tube into the container of cleaner</source>
        <translation>Insérez le tube d&apos;aspiration dans le contenant de nettoyant</translation>
    </message>
    <message>
        <source>Please insert the pickup tube into a new container of cleaner</source>
        <translation>Insérez le tube d&apos;aspiration dans un nouveau contenant de nettoyant</translation>
    </message>
    <message>
        <source>Remove the pickup tube from the container of cleaner</source>
        <translation>Retirez le tube d&apos;aspiration du contenant de nettoyant</translation>
    </message>
    <message>
        <source>Close the door to continue or press Skip to finish the refill</source>
        <translation>Fermez la porte pour continuer ou appuyez sur Passer pour terminer le remplissage</translation>
    </message>
    <message>
        <source>Press Next to continue or press Skip to finish the refill</source>
        <translation>Appuyez sur Suivant pour continuer ou sur Passer pour terminer le remplissage</translation>
    </message>
    <message>
        <source>Please Refill Cleaner</source>
        <translation>Veuillez remplir le nettoyant</translation>
    </message>
    <message>
        <source>Press Done when finished.</source>
        <translation>Appuyez sur Terminé une fois fini.</translation>
    </message>
    <message>
        <source>Press Done to exit.</source>
        <translation>Appuyez sur Terminé pour quitter.</translation>
    </message>
    <message>
        <source>Machine cleaning is complete!</source>
        <translation>Le nettoyage de la machine est terminé!</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Weekly cleaning is due which requires drip tray and swiper cleaning</source>
        <translation>Le nettoyage hebdomadaire est dû : égouttoir et racleur à nettoyer</translation>
    </message>
    <message>
        <source>Weekly cleaning is due which requires swiper cleaning</source>
        <translation>Le nettoyage hebdomadaire est dû : racleur à nettoyer</translation>
    </message>
    <message>
        <source>Drip tray cleaning is due</source>
        <translation>Le nettoyage de l&apos;égouttoir est dû</translation>
    </message>
    <message>
        <source>Weekly cleaning is due which requires drip tray cleaning</source>
        <translation>Le nettoyage hebdomadaire est dû : égouttoir à nettoyer</translation>
    </message>
    <message>
        <source>Please check your stock of cleaning supplies.</source>
        <translation>Vérifiez votre stock de produits de nettoyage.</translation>
    </message>
    <message>
        <source>To order call %1</source>
        <translation>Pour commander, appelez le %1</translation>
    </message>
    <message>
        <source>Cleaning tablets part number %1</source>
        <translation>Numéro de pièce des pastilles de nettoyage %1</translation>
    </message>
    <message>
        <source>Please have soft cloth, brush, and cleaning tablets ready.</source>
        <translation>Préparez un chiffon doux, une brosse et des pastilles de nettoyage.</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Appuyez sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>Preparing the Brew Chamber</source>
        <translation>Préparation de la chambre d&apos;infusion</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Close door to prepare brew chamber</source>
        <translation>Fermez la porte pour préparer la chambre d&apos;infusion</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Press next when complete</source>
        <translation>Appuyez sur Suivant une fois fini</translation>
    </message>
    <message>
        <source>Close door and press next when complete</source>
        <translation>Fermez la porte et appuyez sur Suivant une fois fini</translation>
    </message>
    <message>
        <source>Remove and clean grounds bin</source>
        <translation>Retirez et nettoyez le bac à marc</translation>
    </message>
    <message>
        <source>Remove, clean, and replace grounds bin</source>
        <translation>Retirez, nettoyez et remettez le bac à marc</translation>
    </message>
    <message>
        <source>Open lower door</source>
        <translation>Ouvrez la porte inférieure</translation>
    </message>
    <message>
        <source>Raise the upper door for access</source>
        <translation>Soulevez la porte supérieure pour accéder</translation>
    </message>
    <message>
        <source>Use the brush to sweep loose grounds from the brewing chamber into the grounds bin</source>
        <translation>Avec la brosse, balayez le marc de la chambre d&apos;infusion vers le bac à marc</translation>
    </message>
    <message>
        <source>Use the brush to sweep loose grounds from the brewing chamber down the grounds chute</source>
        <translation>Avec la brosse, balayez le marc de la chambre d&apos;infusion dans la goulotte à marc</translation>
    </message>
    <message>
        <source>Slide release lever to the left and remove swiper for cleaning</source>
        <translation>Glissez le levier vers la gauche et retirez le racleur pour le nettoyer</translation>
    </message>
    <message>
        <source>Lower the upper door and press next when complete</source>
        <translation>Abaissez la porte supérieure et appuyez sur Suivant une fois fini</translation>
    </message>
    <message>
        <source>Wash and rinse the top of the swiper assembly</source>
        <translation>Lavez et rincez le dessus du racleur</translation>
    </message>
    <message>
        <source>Wash and rinse the bottom of the swiper assembly</source>
        <translation>Lavez et rincez le dessous du racleur</translation>
    </message>
    <message>
        <source>Install swiper making sure it fully latches (clicks)</source>
        <translation>Installez le racleur jusqu&apos;à ce qu&apos;il s&apos;enclenche (clic)</translation>
    </message>
    <message>
        <source>Remove drip tray</source>
        <translation>Retirez l&apos;égouttoir</translation>
    </message>
    <message>
        <source>Lift chute up until it latches (clicks)</source>
        <translation>Soulevez la goulotte jusqu&apos;à ce qu&apos;elle s&apos;enclenche (clic)</translation>
    </message>
    <message>
        <source>Clean the drip tray</source>
        <translation>Nettoyez l&apos;égouttoir</translation>
    </message>
    <message>
        <source>Re-install the drip tray</source>
        <translation>Remettez l&apos;égouttoir</translation>
    </message>
    <message>
        <source>Hold the chute and press the tab on the side of the chute to release</source>
        <translation>Tenez la goulotte et appuyez sur la languette latérale pour la libérer</translation>
    </message>
    <message>
        <source>Lower chute through the drip tray</source>
        <translation>Abaissez la goulotte à travers l&apos;égouttoir</translation>
    </message>
    <message>
        <source>Close the door when complete</source>
        <translation>Fermez la porte une fois fini</translation>
    </message>
    <message>
        <source>Lower Door</source>
        <translation>Porte inférieure</translation>
    </message>
    <message>
        <source>Drip Tray</source>
        <translation>Égouttoir</translation>
    </message>
    <message>
        <source>Grounds Bin</source>
        <translation>Bac à marc</translation>
    </message>
    <message>
        <source>Install Drip Tray</source>
        <translation>Installez l&apos;égouttoir</translation>
    </message>
    <message>
        <source>Install Grounds Bin</source>
        <translation>Installez le bac à marc</translation>
    </message>
    <message>
        <source>Container invalid</source>
        <translation>Contenant non valide</translation>
    </message>
    <message>
        <source>Container empty</source>
        <translation>Contenant vide</translation>
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation>Interruption : porte ouverte...</translation>
    </message>
    <message>
        <source>Close door to continue cleaning cycle.</source>
        <translation>Fermez la porte pour poursuivre le cycle de nettoyage.</translation>
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation>Interruption : égouttoir retiré...</translation>
    </message>
    <message>
        <source>Install the drip tray to continue cleaning cycle.</source>
        <translation>Installez l&apos;égouttoir pour poursuivre le cycle de nettoyage.</translation>
    </message>
    <message>
        <source>Invalid Liquid Cleaner</source>
        <translation>Nettoyant liquide non valide</translation>
    </message>
    <message>
        <source>Press Cancel and drain the liquid cleaner container.</source>
        <translation>Appuyez sur Annuler et vidangez le réservoir de nettoyant liquide.</translation>
    </message>
    <message>
        <source>Swiper Detection</source>
        <translation>Détection du racleur</translation>
    </message>
    <message>
        <source>Swiper was not found</source>
        <translation>Le racleur n&apos;a pas été détecté</translation>
    </message>
    <message>
        <source>  Did you install it?</source>
        <translation>  L&apos;avez-vous installé?</translation>
    </message>
    <message>
        <source>  Is it fully latched (clicked in place)?</source>
        <translation>  Est-il bien enclenché (clic)?</translation>
    </message>
    <message>
        <source>  Push swiper in as far as it will go</source>
        <translation>  Poussez le racleur jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>Place a single cleaning tablet in the drop tube</source>
        <translation>Placez une seule pastille de nettoyage dans le tube de chute</translation>
    </message>
    <message>
        <source>Ensure the tablet is completely pushed through the rubber seal</source>
        <translation>Assurez-vous que la pastille a entièrement traversé le joint en caoutchouc</translation>
    </message>
    <message>
        <source>Begin Cleaning</source>
        <translation>Commencer le nettoyage</translation>
    </message>
    <message>
        <source>Machine Cleaning is Complete!</source>
        <translation>Le nettoyage de la machine est terminé!</translation>
    </message>
    <message>
        <source>Liquid Cleaner System Error</source>
        <translation>Erreur du système de nettoyant liquide</translation>
    </message>
    <message>
        <source>Number of days with a failure exceeded</source>
        <translation>Nombre de jours en défaut dépassé</translation>
    </message>
    <message>
        <source>Cleaning Lockout</source>
        <translation>Blocage pour nettoyage</translation>
    </message>
    <message>
        <source>Press Drain to run the drain process</source>
        <translation>Appuyez sur Vidanger pour lancer la vidange</translation>
    </message>
    <message>
        <source>Press Refill if you have a bottle of cleaner available</source>
        <translation>Appuyez sur Remplir si vous avez une bouteille de nettoyant</translation>
    </message>
    <message>
        <source>or press Cancel to exit</source>
        <translation>ou appuyez sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>Cleaning Paused...</source>
        <translation>Nettoyage en pause...</translation>
    </message>
    <message>
        <source>Press Continue to finish cleaning cycle or Cancel to stop.</source>
        <translation>Appuyez sur Continuer pour finir le cycle ou sur Annuler pour arrêter.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed Interrupt...</source>
        <translation>Interruption : bac à marc retiré...</translation>
    </message>
    <message>
        <source>Install the grounds bin to continue cleaning cycle.</source>
        <translation>Installez le bac à marc pour poursuivre le cycle de nettoyage.</translation>
    </message>
    <message>
        <source>Door Open Required...</source>
        <translation>Ouverture de la porte requise...</translation>
    </message>
    <message>
        <source>Open lower door to continue cleaning cycle.</source>
        <translation>Ouvrez la porte inférieure pour poursuivre le cycle de nettoyage.</translation>
    </message>
    <message>
        <source>Close door to proceed.</source>
        <translation>Fermez la porte pour poursuivre.</translation>
    </message>
    <message>
        <source>Install drip tray to proceed.</source>
        <translation>Installez l&apos;égouttoir pour poursuivre.</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>Press Start to begin rinse cycle.</source>
        <translation>Appuyez sur Démarrer pour lancer le rinçage.</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Réinitialisation...</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Swiper</name>
    <message>
        <source>Swiper Cleaning</source>
        <translation>Nettoyage du racleur</translation>
    </message>
    <message>
        <source>Press start to begin swiper cleaning</source>
        <translation>Appuyez sur Démarrer pour commencer le nettoyage du racleur</translation>
    </message>
    <message>
        <source>Preparing the Brew Chamber</source>
        <translation>Préparation de la chambre d&apos;infusion</translation>
    </message>
    <message>
        <source>Close door to prepare brew chamber</source>
        <translation>Fermez la porte pour préparer la chambre d&apos;infusion</translation>
    </message>
    <message>
        <source>Open lower door</source>
        <translation>Ouvrez la porte inférieure</translation>
    </message>
    <message>
        <source>Raise the upper door for access</source>
        <translation>Soulevez la porte supérieure pour accéder</translation>
    </message>
    <message>
        <source>Slide release lever to the left and remove swiper for cleaning</source>
        <translation>Glissez le levier vers la gauche et retirez le racleur pour le nettoyer</translation>
    </message>
    <message>
        <source>Lower the upper door and press next when complete</source>
        <translation>Abaissez la porte supérieure et appuyez sur Suivant une fois fini</translation>
    </message>
    <message>
        <source>Wash and rinse the top of the swiper assembly</source>
        <translation>Lavez et rincez le dessus du racleur</translation>
    </message>
    <message>
        <source>Wash and rinse the bottom of the swiper assembly</source>
        <translation>Lavez et rincez le dessous du racleur</translation>
    </message>
    <message>
        <source>Install swiper making sure it fully latches (clicks)</source>
        <translation>Installez le racleur jusqu&apos;à ce qu&apos;il s&apos;enclenche (clic)</translation>
    </message>
    <message>
        <source>Press next when complete</source>
        <translation>Appuyez sur Suivant une fois fini</translation>
    </message>
    <message>
        <source>Swiper Detection</source>
        <translation>Détection du racleur</translation>
    </message>
    <message>
        <source>Swiper was not found</source>
        <translation>Le racleur n&apos;a pas été détecté</translation>
    </message>
    <message>
        <source>  Did you install it?</source>
        <translation>  L&apos;avez-vous installé?</translation>
    </message>
    <message>
        <source>  Is it fully latched (clicked in place)?</source>
        <translation>  Est-il bien enclenché (clic)?</translation>
    </message>
    <message>
        <source>  Push swiper in as far as it will go</source>
        <translation>  Poussez le racleur jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>Swiper cleaning Complete!</source>
        <translation>Nettoyage du racleur terminé!</translation>
    </message>
    <message>
        <source>Press Done to exit</source>
        <translation>Appuyez sur Terminé pour quitter</translation>
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation>Interruption : porte ouverte...</translation>
    </message>
    <message>
        <source>Close door to continue swiper cleaning</source>
        <translation>Fermez la porte pour poursuivre le nettoyage du racleur</translation>
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation>Interruption : égouttoir retiré...</translation>
    </message>
    <message>
        <source>Install the drip tray to continue swiper cleaning</source>
        <translation>Installez l&apos;égouttoir pour poursuivre le nettoyage du racleur</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERREUR!</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Appuyez sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Réinitialisation...</translation>
    </message>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation>Aucune communication avec la carte d&apos;E/S</translation>
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation>Aucune communication avec la carte d&apos;E/S haute tension</translation>
    </message>
    <message>
        <source>Unable to perform Cleaning:</source>
        <translation>Nettoyage impossible :</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>The Machine Is Not Ready</source>
        <translation>La machine n&apos;est pas prête</translation>
    </message>
</context>
<context>
    <name>CleanTabContents</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Drain</source>
        <translation>Vidanger</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>UNDEFINED BUTTON</source>
        <translation>BOUTON NON DÉFINI</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Cleaning in Progress</source>
        <translation>Nettoyage en cours</translation>
    </message>
    <message>
        <source>Rinsing in Progress</source>
        <translation>Rinçage en cours</translation>
    </message>
    <message>
        <source>HOT WATER WILL DISPENSE WHEN FLASHING</source>
        <translation>DE L&apos;EAU CHAUDE SORT PENDANT LE CLIGNOTEMENT</translation>
    </message>
    <message>
        <source>Cleaning Paused...</source>
        <translation>Nettoyage en pause...</translation>
    </message>
    <message>
        <source>Rinsing Paused...</source>
        <translation>Rinçage en pause...</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Rinsing</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Temps restant : </translation>
    </message>
    <message>
        <source>Last cleaning time: </source>
        <translation>Durée du dernier nettoyage : </translation>
    </message>
    <message>
        <source>Do not open the door during the cleaning cycle!</source>
        <translation>N&apos;ouvrez pas la porte pendant le cycle de nettoyage!</translation>
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation>Niveau de nettoyant</translation>
    </message>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation>Aucune communication avec la carte d&apos;E/S</translation>
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation>Aucune communication avec la carte d&apos;E/S haute tension</translation>
    </message>
    <message>
        <source>Fill Time Too Long error</source>
        <translation>Erreur : remplissage trop long</translation>
    </message>
    <message>
        <source>Unable to Perform Cleaning:</source>
        <translation>Nettoyage impossible :</translation>
    </message>
    <message>
        <source>Unable to Perform Rinsing:</source>
        <translation>Rinçage impossible :</translation>
    </message>
</context>
<context>
    <name>CleaningWarningLabel</name>
    <message>
        <source>CAUTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>EAU CHAUDE</translation>
    </message>
    <message>
        <source>can cause severe burns</source>
        <translation>peut causer de graves brûlures</translation>
    </message>
</context>
<context>
    <name>CleaningAutoStartCountdown</name>
    <message>
        <source>Place cleaning tube under the dispense nozzle</source>
        <translation>Placez le tube de nettoyage sous la buse de distribution</translation>
    </message>
    <message>
        <source>CLEANING WILL BEGIN IN</source>
        <translation>LE NETTOYAGE COMMENCERA DANS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>NOTE:  Cancelling Auto Start will disable auto start for the this cleaning.  Cleaning will need to be started manually or the machine will be in cleaning lockout.</source>
        <translation>REMARQUE :  Annuler le démarrage automatique le désactive pour ce nettoyage.  Il faudra lancer le nettoyage à la main, sinon la machine sera bloquée pour nettoyage.</translation>
    </message>
</context>
<context>
    <name>CleanAutoStartConfirm</name>
    <message>
        <source>HOT WATER WILL DISPENSE DURING CLEANING</source>
        <translation>DE L&apos;EAU CHAUDE SORT PENDANT LE NETTOYAGE</translation>
    </message>
    <message>
        <source>With auto start cleaning enabled, hot water will dispense during cleaning when no attendant is present.  Proper caution should be considered to enable this feature at a time where customer presence is at a minimum.  An audio alert will sound and the screen will flash when dispensing hot liquid during cleaning.</source>
        <translation>Avec le démarrage automatique du nettoyage, de l&apos;eau chaude sort pendant le nettoyage sans personne présente.  Activez cette fonction avec prudence, à une heure où il y a le moins de clients.  Une alerte sonore retentit et l&apos;écran clignote pendant la sortie de liquide chaud.</translation>
    </message>
    <message>
        <source>I accept the responsibility of enabling this feature.</source>
        <translation>J&apos;accepte la responsabilité d&apos;activer cette fonction.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>uiReminders_Main</name>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>Preventative</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>préventif</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>à eau</translation>
    </message>
    <message>
        <source>Values Modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <source>Would you like to Save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>uiReminders_Clean</name>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Auto start feature will automatically begin cleaning at</source>
        <translation>La fonction de démarrage automatique commencera le nettoyage à</translation>
    </message>
    <message>
        <source>Hot water will dispense during cleaning.   For safety, audio alert is required.</source>
        <translation>De l&apos;eau chaude sera distribuée pendant le nettoyage.   Par sécurité, l&apos;alerte sonore est requise.</translation>
    </message>
    <message>
        <source>To automatically clean the machine each day, enable auto start.</source>
        <translation>Pour nettoyer la machine automatiquement chaque jour, activez le démarrage automatique.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Audio Alert</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Cleaning Auto Start Time</source>
        <translation>Heure de démarrage auto du nettoyage</translation>
    </message>
    <message>
        <source>Cleaning Hour of the Day</source>
        <translation>Heure du nettoyage</translation>
    </message>
    <message>
        <source>Weekly Cleaning Day of the Week</source>
        <translation>Jour du nettoyage hebdomadaire</translation>
    </message>
    <message>
        <source>Current Time: </source>
        <translation>Heure actuelle : </translation>
    </message>
    <message>
        <source>Note: The machine will be prevented from brewing if a cleaning is not completed within 2 hours after the &apos;Hour of the Day&apos; selected above.</source>
        <translation>Remarque : La machine ne pourra plus infuser si un nettoyage n&apos;est pas effectué dans les 2 heures suivant l&apos;« Heure du nettoyage » choisie ci-dessus.</translation>
    </message>
</context>
<context>
    <name>uiReminders_Rinse</name>
    <message>
        <source>Rinse Reminder Enabled</source>
        <translation>Rappel de rinçage activé</translation>
    </message>
    <message>
        <source>Drink Counts</source>
        <translation>Nombre de boissons</translation>
    </message>
</context>
<context>
    <name>uiReminders_Maintenance</name>
    <message>
        <source>Enable Reminder for PM Alert based on Cycles</source>
        <translation>Activer le rappel d&apos;entretien selon les cycles</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 15000)</source>
        <translation>(Recommandation du fabricant - 15000)</translation>
    </message>
    <message>
        <source>Enable Reminder for PM Alert based on Days</source>
        <translation>Activer le rappel d&apos;entretien selon les jours</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 365)</source>
        <translation>(Recommandation du fabricant - 365)</translation>
    </message>
    <message>
        <source>Maintenance Past Due</source>
        <translation>Entretien en retard</translation>
    </message>
    <message>
        <source>Maintenance Due Status</source>
        <translation>État de l&apos;entretien</translation>
    </message>
    <message>
        <source>cycles left</source>
        <translation>cycles restants</translation>
    </message>
    <message>
        <source>days left</source>
        <translation>jours restants</translation>
    </message>
    <message>
        <source>Preventative maintenance reset</source>
        <translation>Réinitialiser l&apos;entretien préventif</translation>
    </message>
    <message>
        <source>Do you really want to reset the preventative maintenance reminder?</source>
        <translation>Voulez-vous vraiment réinitialiser le rappel d&apos;entretien préventif ?</translation>
    </message>
    <message>
        <source>PM Alert Resets</source>
        <translation>Réinitialisations d&apos;entretien</translation>
    </message>
</context>
<context>
    <name>uiReminders_WaterFilter</name>
    <message>
        <source>Enable Reminder for Water Filter Alert based on Cups</source>
        <translation>Activer le rappel du filtre à eau selon les tasses</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Tasses</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 32000)</source>
        <translation>(Recommandation du fabricant - 32000)</translation>
    </message>
    <message>
        <source>Enable Reminder for Water Filter Alert based on Days</source>
        <translation>Activer le rappel du filtre à eau selon les jours</translation>
    </message>
    <message>
        <source>(Manufacturer recommendation - 365)</source>
        <translation>(Recommandation du fabricant - 365)</translation>
    </message>
    <message>
        <source>Water Filter Past Due</source>
        <translation>Filtre à eau en retard</translation>
    </message>
    <message>
        <source>Water Filter Due Status</source>
        <translation>État du filtre à eau</translation>
    </message>
    <message>
        <source>cups left</source>
        <translation>tasses restantes</translation>
    </message>
    <message>
        <source>days left</source>
        <translation>jours restants</translation>
    </message>
    <message>
        <source>Water filter reset</source>
        <translation>Réinitialiser le filtre à eau</translation>
    </message>
    <message>
        <source>Do you really want to reset the water filter reminder?</source>
        <translation>Voulez-vous vraiment réinitialiser le rappel du filtre à eau ?</translation>
    </message>
    <message>
        <source>Filter Alert Resets</source>
        <translation>Réinitialisations du filtre</translation>
    </message>
</context>
<context>
    <name>ReminderDuePage</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Maintenance Event History</source>
        <translation>Historique d&apos;entretien</translation>
    </message>
    <message>
        <source>Technician Access</source>
        <translation>Accès technicien</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Rinse</name>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Appuyez sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>Rinse</source>
        <translation>Rinçage</translation>
    </message>
    <message>
        <source>Press Start to begin rinse cycle.</source>
        <translation>Appuyez sur Démarrer pour lancer le rinçage.</translation>
    </message>
    <message>
        <source>Machine Rinse is Complete!</source>
        <translation>Le rinçage de la machine est terminé!</translation>
    </message>
    <message>
        <source>Rinsing Paused...</source>
        <translation>Rinçage en pause...</translation>
    </message>
    <message>
        <source>Press Continue to finish the rinse cycle or Cancel to stop.</source>
        <translation>Appuyez sur Continuer pour terminer le rinçage ou sur Annuler pour l&apos;arrêter.</translation>
    </message>
    <message>
        <source>Door Open Interrupt...</source>
        <translation>Interruption : porte ouverte...</translation>
    </message>
    <message>
        <source>Close door to continue rinse cycle.</source>
        <translation>Fermez la porte pour poursuivre le rinçage.</translation>
    </message>
    <message>
        <source>Drip Tray Removed Interrupt...</source>
        <translation>Interruption : égouttoir retiré...</translation>
    </message>
    <message>
        <source>Install the drip tray to continue rinse cycle.</source>
        <translation>Installez l&apos;égouttoir pour poursuivre le rinçage.</translation>
    </message>
    <message>
        <source>Grounds Bin Removed Interrupt...</source>
        <translation>Interruption : bac à marc retiré...</translation>
    </message>
    <message>
        <source>Install the grounds bin to continue rinse cycle.</source>
        <translation>Installez le bac à marc pour poursuivre le rinçage.</translation>
    </message>
    <message>
        <source>Door Open Required...</source>
        <translation>Ouverture de la porte requise...</translation>
    </message>
    <message>
        <source>Open lower door to continue rinse cycle.</source>
        <translation>Ouvrez la porte inférieure pour poursuivre le rinçage.</translation>
    </message>
    <message>
        <source>Close door to proceed.</source>
        <translation>Fermez la porte pour poursuivre.</translation>
    </message>
    <message>
        <source>Install drip tray to proceed.</source>
        <translation>Installez l&apos;égouttoir pour poursuivre.</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Réinitialisation...</translation>
    </message>
</context>
<context>
    <name>AutoCleanStateMachineUI</name>
    <message>
        <source>STATUS</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation>Niveau de nettoyant</translation>
    </message>
</context>
<context>
    <name>AutoCleanValveButton</name>
    <message>
        <source>ON</source>
        <translation>ALLUMÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ÉTEINT</translation>
    </message>
</context>
<context>
    <name>LiquidCleanerContainer</name>
    <message>
        <source>Cancelled: the procedure did not finish.</source>
        <translation>Annulé : la procédure n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>The procedure did not finish.</source>
        <translation>La procédure n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>IO CONTROL BOARD COMMUNICATION ERROR</source>
        <translation>ERREUR DE COMMUNICATION AVEC LA CARTE DE COMMANDE E/S</translation>
    </message>
    <message>
        <source>Piston Motor Communication Failure</source>
        <translation>Panne de communication du moteur du piston</translation>
    </message>
    <message>
        <source>Door Open - Close to continue</source>
        <translation>Porte ouverte - fermez-la pour continuer</translation>
    </message>
    <message>
        <source>Empty internal container into the under counter container</source>
        <translation>Videz le contenant interne dans le contenant sous le comptoir</translation>
    </message>
    <message>
        <source>Empty internal container into a container</source>
        <translation>Videz le contenant interne dans un contenant</translation>
    </message>
    <message>
        <source>that can hold 2 liters of liquid.</source>
        <translation>pouvant contenir 2 litres de liquide.</translation>
    </message>
    <message>
        <source>that can hold a half gallon of liquid.</source>
        <translation>pouvant contenir un demi-gallon de liquide.</translation>
    </message>
    <message>
        <source>Reclaim Cleaner Container</source>
        <translation>Récupérer le contenant de nettoyant</translation>
    </message>
    <message>
        <source>Drain Cleaner Container</source>
        <translation>Vidanger le contenant de nettoyant</translation>
    </message>
    <message>
        <source>Refill Cleaner Container</source>
        <translation>Remplir le contenant de nettoyant</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Refill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fill internal cleaner container.</source>
        <translation>Remplissez le contenant interne de nettoyant.</translation>
    </message>
    <message>
        <source>Reclaim</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Drain</source>
        <translation>Vidanger</translation>
    </message>
    <message>
        <source>Empty internal container down the drain.</source>
        <translation>Videz le contenant interne dans le drain.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Full</source>
        <translation>Contenant de nettoyant liquide plein</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Empty!</source>
        <translation>Contenant de nettoyant liquide vide!</translation>
    </message>
    <message>
        <source>Have cleaner available and press Start to begin.</source>
        <translation>Ayez du nettoyant à portée de main et appuyez sur Démarrer pour commencer.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Not Full!</source>
        <translation>Le contenant de nettoyant liquide n'est pas plein!</translation>
    </message>
    <message>
        <source>Liquid Cleaner Container Not Empty!</source>
        <translation>Le contenant de nettoyant liquide n'est pas vide!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Pre-Rinsing in Progress...</source>
        <translation>Prérinçage en cours...</translation>
    </message>
    <message>
        <source>Pre-Rinsing...</source>
        <translation>Prérinçage...</translation>
    </message>
    <message>
        <source>Open lower door and remove the pickup tube from the inside of the door.</source>
        <translation>Ouvrez la porte inférieure et retirez le tube d'aspiration de l'intérieur de la porte.</translation>
    </message>
    <message>
        <source>Insert the pickup tube into the container of cleaner.</source>
        <translation>Insérez le tube d'aspiration dans le contenant de nettoyant.</translation>
    </message>
    <message>
        <source>Close the door and press Next when finished.</source>
        <translation>Fermez la porte et appuyez sur Suivant une fois terminé.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>In Progress...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Reclaiming Cleaner in Progress</source>
        <translation>Récupération du nettoyant en cours</translation>
    </message>
    <message>
        <source>Reclaiming Cleaner...</source>
        <translation>Récupération du nettoyant...</translation>
    </message>
    <message>
        <source>Rinsing in Progress...</source>
        <translation>Rinçage en cours...</translation>
    </message>
    <message>
        <source>Rinsing...</source>
        <translation>Rinçage...</translation>
    </message>
    <message>
        <source>Open lower door, wipe off the pickup tube and replace it in the inside of the door.</source>
        <translation>Ouvrez la porte inférieure, essuyez le tube d'aspiration et replacez-le à l'intérieur de la porte.</translation>
    </message>
    <message>
        <source>Close the door when finished and press Next.</source>
        <translation>Fermez la porte une fois terminé et appuyez sur Suivant.</translation>
    </message>
    <message>
        <source>Clean Up in Progress...</source>
        <translation>Nettoyage en cours...</translation>
    </message>
    <message>
        <source>Cleaning Up...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Finalisation...</translation>
    </message>
    <message>
        <source>Process has been stopped.</source>
        <translation>Le processus a été arrêté.</translation>
    </message>
    <message>
        <source>Press Continue to continue or press Cancel to exit</source>
        <translation>Appuyez sur Continuer pour continuer ou sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Close door to continue or press Cancel</source>
        <translation>Fermez la porte pour continuer ou appuyez sur Annuler</translation>
    </message>
    <message>
        <source>Install drip tray to continue or press Cancel</source>
        <translation>Installez le bac d'égouttage pour continuer ou appuyez sur Annuler</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>The refill bottle is empty.</source>
        <translation>La bouteille de recharge est vide.</translation>
    </message>
    <message>
        <source>The container is empty.  Insert the pickup tube into a new cleaner container.</source>
        <translation>Le contenant est vide.  Insérez le tube d'aspiration dans un nouveau contenant de nettoyant.</translation>
    </message>
    <message>
        <source>Press Next to continue or press Done to exit.</source>
        <translation>Appuyez sur Suivant pour continuer ou sur Terminé pour quitter.</translation>
    </message>
    <message>
        <source>Incorrect cleaner detected.  Insert pickup tube into the correct cleaner container.</source>
        <translation>Nettoyant incorrect détecté.  Insérez le tube d'aspiration dans le bon contenant de nettoyant.</translation>
    </message>
    <message>
        <source>Press Next to continue or press Cancel to exit</source>
        <translation>Appuyez sur Suivant pour continuer ou sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>Invalid cleaner detected in internal cleaner container.  It must be drained.</source>
        <translation>Nettoyant non valide détecté dans le contenant interne.  Il doit être vidangé.</translation>
    </message>
    <message>
        <source>Press Cancel to exit</source>
        <translation>Appuyez sur Annuler pour quitter</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Erreur du système!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur!</translation>
    </message>
    <message>
        <source>Press Cancel to exit.</source>
        <translation>Appuyez sur Annuler pour quitter.</translation>
    </message>
</context>
<context>
    <name>uiCareAndCleaning_Refill</name>
    <message>
        <source>No Communication with I/O Circuit Board</source>
        <translation>Aucune communication avec la carte de circuits E/S</translation>
    </message>
    <message>
        <source>No Communication with HV I/O Circuit Board</source>
        <translation>Aucune communication avec la carte de circuits E/S haute tension</translation>
    </message>
    <message>
        <source>Unable to Perform Refill:</source>
        <translation>Impossible d'effectuer le remplissage :</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_AutoClean</name>
    <message>
        <source>Auto Clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <source>Hot Water Cleans</source>
        <translation>Nettoyages à l'eau chaude</translation>
    </message>
    <message>
        <source>Brewer Dosage</source>
        <translation>Dose de l'infuseur</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation>Rinçage du racleur</translation>
    </message>
    <message>
        <source>Swiper Rinse Rate</source>
        <translation>Débit de rinçage du racleur</translation>
    </message>
    <message>
        <source>ml/sec</source>
        <translation>ml/s</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>Niveau bas</translation>
    </message>
    <message>
        <source>Full Level</source>
        <translation>Niveau plein</translation>
    </message>
    <message>
        <source>Max Level</source>
        <translation>Niveau maximal</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Color Match</source>
        <translation>Correspondance de couleur</translation>
    </message>
</context>
<context>
    <name>uiService_AutoClean</name>
    <message>
        <source>IO CONTROL BOARD COMMUNICATION ERROR</source>
        <translation>ERREUR DE COMMUNICATION AVEC LA CARTE DE COMMANDE E/S</translation>
    </message>
    <message>
        <source>Piston Motor Communication Failure</source>
        <translation>Panne de communication du moteur du piston</translation>
    </message>
    <message>
        <source>Door Open - Close to continue</source>
        <translation>Porte ouverte - fermez-la pour continuer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Service Exit </source>
        <translation>Sortie de service </translation>
    </message>
    <message>
        <source>Service </source>
        <translation>Service </translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Out of Chamber</source>
        <translation>Hors de la chambre</translation>
    </message>
    <message>
        <source>In Chamber</source>
        <translation>Dans la chambre</translation>
    </message>
    <message>
        <source>Latched</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Swiper Remove</source>
        <translation>Retrait du racleur</translation>
    </message>
    <message>
        <source>Unsupported: </source>
        <translation>Non pris en charge : </translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PISTON ERROR: </source>
        <translation>ERREUR DU PISTON : </translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <source>Uncovered</source>
        <translation>Découvert</translation>
    </message>
    <message>
        <source>LIQUID CLEANER DRAIN</source>
        <translation>VIDANGE DU NETTOYANT LIQUIDE</translation>
    </message>
    <message>
        <source>Draining the liquid cleaner container will discard all cleaner down the drain.</source>
        <translation>La vidange du contenant de nettoyant liquide jettera tout le nettoyant dans le drain.</translation>
    </message>
    <message>
        <source>Make sure you have additional cleaner on hand to refill the tank when finished.</source>
        <translation>Assurez-vous d'avoir du nettoyant supplémentaire pour remplir le réservoir une fois terminé.</translation>
    </message>
    <message>
        <source>Do you want to drain the liquid cleaner container?</source>
        <translation>Voulez-vous vidanger le contenant de nettoyant liquide?</translation>
    </message>
    <message>
        <source>CHAMBER RINSE</source>
        <translation>RINÇAGE DE LA CHAMBRE</translation>
    </message>
    <message>
        <source>SENSOR RINSE</source>
        <translation>RINÇAGE DU CAPTEUR</translation>
    </message>
    <message>
        <source>PRIME</source>
        <translation>AMORCER</translation>
    </message>
    <message>
        <source>REFILL</source>
        <translation>REMPLIR</translation>
    </message>
    <message>
        <source>DOSE</source>
        <translation>DOSER</translation>
    </message>
    <message>
        <source>RECLAIM</source>
        <translation>RÉCUPÉRER</translation>
    </message>
    <message>
        <source>CLEAR PICKUP</source>
        <translation>DÉGAGER LE TUBE</translation>
    </message>
    <message>
        <source>TUBE (IN)</source>
        <translation>D'ASPIRATION (DEDANS)</translation>
    </message>
    <message>
        <source>PURGE PICKUP</source>
        <translation>PURGER LE TUBE</translation>
    </message>
    <message>
        <source>TUBE (OUT)</source>
        <translation>D'ASPIRATION (DEHORS)</translation>
    </message>
    <message>
        <source>DRAIN</source>
        <translation>VIDANGER</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>FINISH RINSE</source>
        <translation>RINÇAGE FINAL</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Opération :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>Piston Position:</source>
        <translation>Position du piston :</translation>
    </message>
    <message>
        <source>Piston Status:</source>
        <translation>État du piston :</translation>
    </message>
    <message>
        <source>Piston Error:</source>
        <translation>Erreur du piston :</translation>
    </message>
    <message>
        <source>Brew Pressure:</source>
        <translation>Pression d'infusion :</translation>
    </message>
    <message>
        <source>Est. Tank Vol:</source>
        <translation>Vol. est. du réservoir :</translation>
    </message>
    <message>
        <source>Volume message:</source>
        <translation>Message de volume :</translation>
    </message>
    <message>
        <source>Cycles:</source>
        <translation>Cycles :</translation>
    </message>
    <message>
        <source>Cleaner Level</source>
        <translation>Niveau de nettoyant</translation>
    </message>
    <message>
        <source>Reset Tank Level</source>
        <translation>Réinitialiser le niveau</translation>
    </message>
    <message>
        <source>Cleaner Inject</source>
        <translation>Injection de nettoyant</translation>
    </message>
    <message>
        <source>Cleaning Res Tank</source>
        <translation>Réservoir de nettoyage</translation>
    </message>
    <message>
        <source>Cleaner Pickup</source>
        <translation>Aspiration de nettoyant</translation>
    </message>
    <message>
        <source>Swiper Rinse</source>
        <translation>Rinçage du racleur</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Tank Level Full</source>
        <translation>Niveau du réservoir plein</translation>
    </message>
    <message>
        <source>Tank Level Low</source>
        <translation>Niveau du réservoir bas</translation>
    </message>
    <message>
        <source>Tank Status</source>
        <translation>État du réservoir</translation>
    </message>
    <message>
        <source>Color Sensor</source>
        <translation>Capteur de couleur</translation>
    </message>
</context>
<context>
    <name>uiService_Main</name>
    <message>
        <source>Active Notices</source>
        <translation>Avis actifs</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Notice History</source>
        <translation>Historique des avis</translation>
    </message>
    <message>
        <source>Liquid Cleaner</source>
        <translation>Nettoyant liquide</translation>
    </message>
    <message>
        <source>Auto Clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Heaters</source>
        <translation>Éléments chauffants</translation>
    </message>
    <message>
        <source>Voltages</source>
        <translation>Tensions</translation>
    </message>
</context>
<context>
    <name>uiService_Heaters</name>
    <message>
        <source>Tank Heaters</source>
        <translation>Éléments chauffants des réservoirs</translation>
    </message>
    <message>
        <source>Finish Tank</source>
        <translation>Réservoir de finition</translation>
    </message>
    <message>
        <source>Preheat Tank</source>
        <translation>Réservoir de préchauffage</translation>
    </message>
    <message>
        <source>Inlet Tank</source>
        <translation>Réservoir d’entrée</translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation>Allumé</translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation>Éteint</translation>
    </message>
</context>
<context>
    <name>uiService_Voltages</name>
    <message>
        <source>Supply Voltages</source>
        <translation>Tensions d’alimentation</translation>
    </message>
    <message>
        <source>AC Current:</source>
        <translation>Courant CA :</translation>
    </message>
    <message>
        <source>DC Current:</source>
        <translation>Courant CC :</translation>
    </message>
</context>
<context>
    <name>SupplyModePanel</name>
    <message>
        <source>Not fitted</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Supply Mode:</source>
        <translation>Mode d’alimentation :</translation>
    </message>
    <message>
        <source>The supply switch was changed. Confirm the new supply mode to store it and clear the notice.</source>
        <translation>Le commutateur d’alimentation a été changé. Confirmez le nouveau mode d’alimentation pour l’enregistrer et effacer l’avis.</translation>
    </message>
    <message>
        <source>Confirm Supply Mode</source>
        <translation>Confirmer le mode</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Export</name>
    <message>
        <source>Configuration names have at most 20 characters</source>
        <translation>Les noms de configuration ont au plus 20 caractères</translation>
    </message>
    <message>
        <source>Please remove the following characters from the Configuration name as they are not supported: </source>
        <translation>Retirez les caractères suivants du nom de la configuration, ils ne sont pas pris en charge : </translation>
    </message>
    <message>
        <source>Unsupported Configuration name characters</source>
        <translation>Caractères de nom non pris en charge</translation>
    </message>
    <message>
        <source>Exporting Current Settings to Configuration: </source>
        <translation>Exportation des réglages vers : </translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation>État de l'exportation</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source> Name:</source>
        <translation> Nom :</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>ScreenShots</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Stockage local</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Please Insert USB stick or select Local Storage</source>
        <translation>Insérez une clé USB ou choisissez Stockage local</translation>
    </message>
    <message>
        <source>Enter Configuration Name and </source>
        <translation>Entrez le nom de la configuration et </translation>
    </message>
    <message>
        <source>Press START to begin exporting</source>
        <translation>appuyez sur DÉMARRER pour exporter</translation>
    </message>
    <message>
        <source>Insufficient space available to export, delete old local storage configurations to make room</source>
        <translation>Espace insuffisant pour exporter ; supprimez d'anciennes configurations locales</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue...</source>
        <translation>Insérez une clé USB dans la porte pour continuer...</translation>
    </message>
    <message>
        <source>Export ScreenShots</source>
        <translation>Exporter les captures</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue or select Local Storage...</source>
        <translation>Veuillez insérer une clé USB dans la porte pour continuer ou sélectionner le Stockage Local...</translation>
    </message>
    <message>
        <source>The &apos;Export Advanced&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC settings and data to a USB memory stick. </source>
        <translation>L&apos;écran « Exporter Avancé » doit être utilisé UNIQUEMENT par des utilisateurs AVANCÉS AUTORISÉS.  Il sert à exporter des réglages et des données PRÉCIS vers une clé USB. </translation>
    </message>
    <message>
        <source>The &apos;Export Select&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC content to a USB memory stick. </source>
        <translation>L&apos;écran « Exporter Sélection » doit être utilisé UNIQUEMENT par des utilisateurs AVANCÉS AUTORISÉS.  Il sert à exporter un contenu PRÉCIS vers une clé USB. </translation>
    </message>
    <message>
        <source>Recipe Files</source>
        <translation>Fichiers de recettes</translation>
    </message>
    <message>
        <source>Product Files</source>
        <translation>Fichiers de produits</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <source>Machine Calibrations</source>
        <translation>Étalonnages de la Machine</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Données de la machine</translation>
    </message>
    <message>
        <source>History Data</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Images de fond</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logos</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Bannière de fin</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Images de recettes</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Image de Produit</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Matériel de formation</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Vidéos d&apos;écran de veille</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Vidéos d&apos;infusion</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation>Nom de la configuration :</translation>
    </message>
</context>
<context>
    <name>ExportStatus</name>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>NE RETIREZ PAS LA CLÉ USB...</translation>
    </message>
    <message>
        <source>Do not remove the USB stick until you have left the screen</source>
        <translation>Ne retirez pas la clé USB avant d'avoir quitté l'écran</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file export status</source>
        <translation>1.  Choisissez 'DÉTAILS' pour l'exportation</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status</source>
        <translation>1.  Choisissez 'DÉTAILS' pour les fichiers</translation>
    </message>
    <message>
        <source>2.  It is now safe to remove USB Stick</source>
        <translation>2.  Vous pouvez retirer la clé USB</translation>
    </message>
    <message>
        <source>EXPORT IN PROGRESS</source>
        <translation>EXPORTATION EN COURS</translation>
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation>AJOUT EN COURS</translation>
    </message>
    <message>
        <source>File addition in progress</source>
        <translation>Ajout du fichier en cours</translation>
    </message>
    <message>
        <source>Files are being copied</source>
        <translation>Copie des fichiers en cours</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>ÉCHEC !</translation>
    </message>
    <message>
        <source>Addition failed!</source>
        <translation>L'ajout a échoué !</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>L'exportation a échoué !</translation>
    </message>
    <message>
        <source>1.  Make sure USB Stick has been inserted</source>
        <translation>1.  Vérifiez que la clé USB est insérée</translation>
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation>2.  Insérez la clé USB et réessayez</translation>
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file addition status</source>
        <translation>3.  Choisissez 'DÉTAILS' pour l'ajout</translation>
    </message>
    <message>
        <source>2.  Make sure USB Stick is not full</source>
        <translation>2.  Vérifiez que la clé USB n'est pas pleine</translation>
    </message>
    <message>
        <source>3.  Insert USB stick and retry</source>
        <translation>3.  Insérez la clé USB et réessayez</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>RÉUSSITE !</translation>
    </message>
    <message>
        <source>File addition complete</source>
        <translation>Ajout du fichier terminé</translation>
    </message>
    <message>
        <source>File export complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>AVERTISSEMENT !</translation>
    </message>
    <message>
        <source>There are no files to export!</source>
        <translation>Aucun fichier à exporter !</translation>
    </message>
    <message>
        <source>1.  Make another selection and try again</source>
        <translation>1.  Faites un autre choix et réessayez</translation>
    </message>
    <message>
        <source>2.  Select 'DETAILS' for file export status</source>
        <translation>2.  Choisissez 'DÉTAILS' pour l'exportation</translation>
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation>Aucun fichier à ajouter !</translation>
    </message>
    <message>
        <source>1.  Make another selection and try again.</source>
        <translation>1.  Faites un autre choix et réessayez.</translation>
    </message>
    <message>
        <source>2.  Select 'DETAILS' for file status</source>
        <translation>2.  Choisissez 'DÉTAILS' pour les fichiers</translation>
    </message>
    <message>
        <source>3.  It is now safe to remove USB Stick</source>
        <translation>3.  Vous pouvez retirer la clé USB</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>Aucune clé USB trouvée !</translation>
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation>1.  Vérifiez que la clé USB est insérée</translation>
    </message>
    <message>
        <source>Added File</source>
        <translation>Fichier ajouté</translation>
    </message>
    <message>
        <source>Exported Files</source>
        <translation>Fichiers exportés</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SANS DÉTAILS</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DÉTAILS</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Import</name>
    <message>
        <source>The machine&apos;s content was restored as it was before the import</source>
        <translation>Le contenu de la machine a été restauré tel qu&apos;il était avant l&apos;importation</translation>
    </message>
    <message>
        <source>The content could NOT be restored: press Cancel to try again</source>
        <translation>Le contenu n&apos;a PAS pu être restauré : appuyez sur Annuler pour réessayer</translation>
    </message>
    <message>
        <source>Nothing on the machine was changed</source>
        <translation>Rien n&apos;a été modifié sur la machine</translation>
    </message>
    <message>
        <source>Import Status of Configuration: </source>
        <translation>État de l'importation de : </translation>
    </message>
    <message>
        <source>Import Status</source>
        <translation>État de l'importation</translation>
    </message>
    <message>
        <source>Read Only Configuration</source>
        <translation>Configuration en lecture seule</translation>
    </message>
    <message>
        <source>The selected Configuration is protected and can not be deleted.</source>
        <translation>La configuration choisie est protégée et ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Delete Default Customer Configuration </source>
        <translation>Supprimer la configuration client </translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete Configuration '</source>
        <translation>Voulez-vous vraiment supprimer définitivement la configuration '</translation>
    </message>
    <message>
        <source>Note that a Factory Reset will result in the machine using QUELM factory defaults since no 'Default Customer Configuration' will be available.</source>
        <translation>Après une réinitialisation d'usine, la machine utilisera les valeurs d'usine QUELM, faute de 'Configuration client par défaut'.</translation>
    </message>
    <message>
        <source>A USB stick with the original 'Default Customer Configuration' will be required.</source>
        <translation>Une clé USB avec la 'Configuration client par défaut' d'origine sera nécessaire.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>Stockage local</translation>
    </message>
    <message>
        <source>Last Imported Configuration: </source>
        <translation>Dernière configuration importée : </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick in the door to continue...</source>
        <translation>Insérez une clé USB dans la porte pour continuer...</translation>
    </message>
    <message>
        <source>Insufficient space available to import, delete old local storage configurations to make room</source>
        <translation>Espace insuffisant pour importer ; supprimez d'anciennes configurations locales</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Recipe Files</source>
        <translation>Fichiers de recettes</translation>
    </message>
    <message>
        <source>Product Files</source>
        <translation>Fichiers de produits</translation>
    </message>
    <message>
        <source>Machine Settings</source>
        <translation>Réglages de la machine</translation>
    </message>
    <message>
        <source>Calibrations</source>
        <translation>Étalonnages</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Données de la machine</translation>
    </message>
    <message>
        <source>History Data</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Images de fond</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logos</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Bannière de fin</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Images de recettes</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Images de produits</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Matériel de formation</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Vidéos d'écran de veille</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Vidéos d'infusion</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>The 'Import Advanced' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC settings and data from a preloaded, authorized USB memory stick. </source>
        <translation>L'écran 'Importation avancée' est réservé aux utilisateurs AVANCÉS AUTORISÉS.  Il sert à importer des réglages et données PRÉCIS depuis une clé USB autorisée et préparée. </translation>
    </message>
    <message>
        <source>The 'Import Select' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC content from a preloaded, authorized USB memory stick. </source>
        <translation>L'écran 'Importation choisie' est réservé aux utilisateurs AVANCÉS AUTORISÉS.  Il sert à importer un contenu PRÉCIS depuis une clé USB autorisée et préparée. </translation>
    </message>
</context>
<context>
    <name>ImportStatus</name>
    <message>
        <source>The import stopped: the configuration could not be imported whole</source>
        <translation>L&apos;importation s&apos;est arrêtée : la configuration n&apos;a pas pu être importée en entier</translation>
    </message>
    <message>
        <source>The changes were NOT reverted: the restore point could not be read</source>
        <translation>Les modifications n&apos;ont PAS été annulées : le point de restauration n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>1.  Press OK to keep the imported configuration</source>
        <translation>1.  Appuyez sur OK pour garder la configuration importée</translation>
    </message>
    <message>
        <source>2.  Or import another configuration</source>
        <translation>2.  Ou importez une autre configuration</translation>
    </message>
    <message>
        <source>Select 'DETAILS' for file status</source>
        <translation>Choisissez 'DÉTAILS' pour les fichiers</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>AVERTISSEMENT !</translation>
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation>Aucun fichier à ajouter !</translation>
    </message>
    <message>
        <source>1.  Make sure there is a proper file on the USB Stick and it comes from a reliable source</source>
        <translation>1.  Vérifiez que la clé USB contient un fichier correct de source fiable</translation>
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation>2.  Insérez la clé USB et réessayez</translation>
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file status</source>
        <translation>3.  Choisissez 'DÉTAILS' pour les fichiers</translation>
    </message>
    <message>
        <source>There are no files to import!</source>
        <translation>Aucun fichier à importer !</translation>
    </message>
    <message>
        <source>1.  Make sure proper files are on USB Stick</source>
        <translation>1.  Vérifiez que la clé USB contient les bons fichiers</translation>
    </message>
    <message>
        <source>3.  Select 'DETAILS' for file import status</source>
        <translation>3.  Choisissez 'DÉTAILS' pour l'importation</translation>
    </message>
    <message>
        <source>Select 'DETAILS' for import status</source>
        <translation>Choisissez 'DÉTAILS' pour l'importation</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>ÉCHEC !</translation>
    </message>
    <message>
        <source>The restore point could not be written, nothing was changed</source>
        <translation>Le point de restauration n'a pas pu être écrit ; rien n'a changé</translation>
    </message>
    <message>
        <source>1.  Make sure there is free space in local storage</source>
        <translation>1.  Vérifiez qu'il reste de l'espace dans le stockage local</translation>
    </message>
    <message>
        <source>2.  Retry the import</source>
        <translation>2.  Réessayez l'importation</translation>
    </message>
    <message>
        <source>Add in progress...</source>
        <translation>Ajout en cours...</translation>
    </message>
    <message>
        <source>IMPORT IN PROGRESS</source>
        <translation>IMPORTATION EN COURS</translation>
    </message>
    <message>
        <source>File is being validated</source>
        <translation>Validation du fichier en cours</translation>
    </message>
    <message>
        <source>Files are being validated and copied</source>
        <translation>Validation et copie des fichiers en cours</translation>
    </message>
    <message>
        <source> PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation> NE RETIREZ PAS LA CLÉ USB...</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>Aucune clé USB trouvée !</translation>
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation>1.  Vérifiez que la clé USB est insérée</translation>
    </message>
    <message>
        <source>Content validation failed!</source>
        <translation>La validation du contenu a échoué !</translation>
    </message>
    <message>
        <source>2.  Make sure proper files are on the USB Stick</source>
        <translation>2.  Vérifiez que la clé USB contient les bons fichiers</translation>
    </message>
    <message>
        <source>3.  Insert USB stick and retry</source>
        <translation>3.  Insérez la clé USB et réessayez</translation>
    </message>
    <message>
        <source>4.  Select 'DETAILS' for file status</source>
        <translation>4.  Choisissez 'DÉTAILS' pour les fichiers</translation>
    </message>
    <message>
        <source>Content failed authentication check!</source>
        <translation>Le contenu a échoué au contrôle d'authenticité !</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <translation>TERMINÉ !</translation>
    </message>
    <message>
        <source>File not added, it seems to be missing</source>
        <translation>Fichier non ajouté, il semble manquer</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status</source>
        <translation>1.  Choisissez 'DÉTAILS' pour les fichiers</translation>
    </message>
    <message>
        <source>2.  It is now safe to remove USB Stick</source>
        <translation>2.  Vous pouvez retirer la clé USB</translation>
    </message>
    <message>
        <source>File import complete, but some files are missing</source>
        <translation>Importation terminée, mais des fichiers manquent</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file import status</source>
        <translation>1.  Choisissez 'DÉTAILS' pour l'importation</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>RÉUSSITE !</translation>
    </message>
    <message>
        <source>File addition complete</source>
        <translation>Ajout du fichier terminé</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for file status.</source>
        <translation>1.  Choisissez 'DÉTAILS' pour les fichiers.</translation>
    </message>
    <message>
        <source>2.  It is now safe to remove the USB Stick.</source>
        <translation>2.  Vous pouvez retirer la clé USB.</translation>
    </message>
    <message>
        <source>Import complete, but some files are missing</source>
        <translation>Importation terminée, mais des fichiers manquent</translation>
    </message>
    <message>
        <source>Import complete, but some files failed to import</source>
        <translation>Importation terminée, mais des fichiers n'ont pas été importés</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>1.  Select 'DETAILS' for import status.</source>
        <translation>1.  Choisissez 'DÉTAILS' pour l'importation.</translation>
    </message>
    <message>
        <source>EXPORT IN PROGRESS</source>
        <translation>EXPORTATION EN COURS</translation>
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation>AJOUT EN COURS</translation>
    </message>
    <message>
        <source>File addition in progress</source>
        <translation>Ajout du fichier en cours</translation>
    </message>
    <message>
        <source>Files are being copied</source>
        <translation>Copie des fichiers en cours</translation>
    </message>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>NE RETIREZ PAS LA CLÉ USB...</translation>
    </message>
    <message>
        <source>Press OK to Accept Changes</source>
        <translation>Appuyez sur OK pour accepter les changements</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Press Cancel to Revert Changes</source>
        <translation>Appuyez sur Annuler pour annuler les changements</translation>
    </message>
    <message>
        <source>File Added and Imported</source>
        <translation>Fichier ajouté et importé</translation>
    </message>
    <message>
        <source>Imported Files</source>
        <translation>Fichiers importés</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>Fichiers manquants</translation>
    </message>
    <message>
        <source>Invalid Files</source>
        <translation>Fichiers non valides</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SANS DÉTAILS</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DÉTAILS</translation>
    </message>
</context>
<context>
    <name>ImportItems</name>
    <message>
        <source>Items to Import</source>
        <translation>Éléments à importer</translation>
    </message>
</context>
<context>
    <name>ResetStatus</name>
    <message>
        <source>RESET IN PROGRESS</source>
        <translation>RÉINITIALISATION EN COURS</translation>
    </message>
    <message>
        <source>Files are being checked and removed</source>
        <translation>Les fichiers sont vérifiés et supprimés</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>ÉCHEC!</translation>
    </message>
    <message>
        <source>Files did not remove</source>
        <translation>Les fichiers n&apos;ont pas été supprimés</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>SUCCÈS!</translation>
    </message>
    <message>
        <source>File Reset complete</source>
        <translation>Réinitialisation des fichiers terminée</translation>
    </message>
    <message>
        <source>1.  Select &apos;DETAILS&apos; for file Reset status</source>
        <translation>1.  Sélectionnez &apos;DÉTAILS&apos; pour l&apos;état de la réinitialisation</translation>
    </message>
    <message>
        <source>2.  Press reboot when finished resetting items</source>
        <translation>2.  Appuyez sur redémarrer une fois les réinitialisations terminées</translation>
    </message>
    <message>
        <source>Deleted Files</source>
        <translation>Fichiers supprimés</translation>
    </message>
    <message>
        <source>Unchanged Files</source>
        <translation>Fichiers inchangés</translation>
    </message>
    <message>
        <source>Failed Files</source>
        <translation>Fichiers en échec</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SANS DÉTAILS</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DÉTAILS</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_Reset</name>
    <message>
        <source>Background Images</source>
        <translation>Images d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Vidéos de l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logos de marque</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Bannière de séquence de fin</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Images de recettes</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Images de produits</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Matériel de formation</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Vidéos d&apos;infusion</translation>
    </message>
    <message>
        <source>Cup Size Images</source>
        <translation>Images de formats de tasse</translation>
    </message>
    <message>
        <source>ScreenShots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Reset Recipe Files</source>
        <translation>Réinitialiser les fichiers de recettes</translation>
    </message>
    <message>
        <source>Reset Product Files</source>
        <translation>Réinitialiser les fichiers de produits</translation>
    </message>
    <message>
        <source>Reset Machine Settings</source>
        <translation>Réinitialiser les réglages de la machine</translation>
    </message>
    <message>
        <source>Reset Calibrations</source>
        <translation>Réinitialiser les étalonnages</translation>
    </message>
    <message>
        <source>Reset Machine Data</source>
        <translation>Réinitialiser les données de la machine</translation>
    </message>
    <message>
        <source>Reset History Data</source>
        <translation>Réinitialiser les données d&apos;historique</translation>
    </message>
    <message>
        <source>Content Reset/Delete</source>
        <translation>Réinitialiser/Supprimer le Contenu</translation>
    </message>
    <message>
        <source>Do you really want to delete any modified files in this category(</source>
        <translation>Voulez-vous vraiment supprimer les fichiers modifiés de cette catégorie(</translation>
    </message>
    <message>
        <source>Default files and currently active files will not be removed.</source>
        <translation>Les fichiers par défaut et les fichiers actifs ne seront pas supprimés.</translation>
    </message>
    <message>
        <source> Reset Status</source>
        <translation> État de la réinitialisation</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>The &apos;Reset Select&apos; screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to Reset/Delete SPECIFIC custom content that has been added to the machine.  Pressing ANY active button will immediately Reset/Delete the content.</source>
        <translation>L&apos;écran &apos;Réinitialiser la sélection&apos; doit être utilisé UNIQUEMENT par des utilisateurs AVANCÉS AUTORISÉS.  Il sert à réinitialiser/supprimer un contenu personnalisé PRÉCIS ajouté à la machine.  Appuyer sur N&apos;IMPORTE QUEL bouton actif réinitialise/supprime immédiatement le contenu.</translation>
    </message>
</context>
<context>
    <name>uiCustomizeUI_AddContent</name>
    <message>
        <source>Main Background Images</source>
        <translation>Images d&apos;arrière-plan principales</translation>
    </message>
    <message>
        <source>Main Background Content</source>
        <translation>Contenu d&apos;arrière-plan principal</translation>
    </message>
    <message>
        <source>Ending Sequence Background</source>
        <translation>Arrière-plan de séquence de fin</translation>
    </message>
    <message>
        <source>Ending Sequence Background Content</source>
        <translation>Contenu d&apos;arrière-plan de séquence de fin</translation>
    </message>
    <message>
        <source>Branding Logos</source>
        <translation>Logos de marque</translation>
    </message>
    <message>
        <source>Branding Logo</source>
        <translation>Logo de marque</translation>
    </message>
    <message>
        <source>Ending Sequence Banner</source>
        <translation>Bannière de séquence de fin</translation>
    </message>
    <message>
        <source>Recipe Images</source>
        <translation>Images de recettes</translation>
    </message>
    <message>
        <source>Recipe Image</source>
        <translation>Image de recette</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Images de produits</translation>
    </message>
    <message>
        <source>Product Image</source>
        <translation>Image de produit</translation>
    </message>
    <message>
        <source>Recipe Files</source>
        <translation>Fichiers de recettes</translation>
    </message>
    <message>
        <source>Recipe File</source>
        <translation>Fichier de recette</translation>
    </message>
    <message>
        <source>Product Files</source>
        <translation>Fichiers de produits</translation>
    </message>
    <message>
        <source>Product File</source>
        <translation>Fichier de produit</translation>
    </message>
    <message>
        <source>Training Material</source>
        <translation>Matériel de formation</translation>
    </message>
    <message>
        <source>Screensaver Videos</source>
        <translation>Vidéos de l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Brew Videos</source>
        <translation>Vidéos d&apos;infusion</translation>
    </message>
    <message>
        <source>Brew Video</source>
        <translation>Vidéo d&apos;infusion</translation>
    </message>
    <message>
        <source>Cup Size Images</source>
        <translation>Images de formats de tasse</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Having trouble detecting the USB memory stick.</source>
        <translation>Difficulté à détecter la clé USB.</translation>
    </message>
    <message>
        <source>Please power cycle the machine and try again.</source>
        <translation>Veuillez éteindre puis rallumer la machine et réessayer.</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>Aucune clé USB trouvée!</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick to continue.</source>
        <translation>Veuillez insérer une clé USB pour continuer.</translation>
    </message>
    <message>
        <source>Add In Progress...</source>
        <translation>Ajout en cours...</translation>
    </message>
    <message>
        <source>Select specific content to &apos;Add&apos;</source>
        <translation>Sélectionnez le contenu à &apos;Ajouter&apos;</translation>
    </message>
    <message>
        <source>Please insert a USB memory stick into the door</source>
        <translation>Veuillez insérer une clé USB dans la porte</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>&apos;Add&apos; should ONLY be used to install new content (i.e. images, etc) onto the machine from a USB memory stick.</source>
        <translation>&apos;Ajouter&apos; doit SEULEMENT servir à installer du nouveau contenu (images, etc.) sur la machine depuis une clé USB.</translation>
    </message>
    <message>
        <source>&apos;Add&apos; also authorizes the content for a direct import to another machine using the &apos;Import&apos; feature.</source>
        <translation>&apos;Ajouter&apos; autorise aussi le contenu pour une importation directe sur une autre machine avec la fonction &apos;Importer&apos;.</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Ajout de</translation>
    </message>
</context>
<context>
    <name>BrowserPopUp</name>
    <message>
        <source>Please insert a USB stick to continue.</source>
        <translation>Veuillez insérer une clé USB pour continuer.</translation>
    </message>
    <message>
        <source>The display will automatically show the contents of the USB stick when found.</source>
        <translation>L&apos;écran affichera automatiquement le contenu de la clé USB dès qu&apos;elle sera détectée.</translation>
    </message>
    <message>
        <source>Select image to create:</source>
        <translation>Sélectionnez l&apos;image à créer :</translation>
    </message>
    <message>
        <source>Select video to create:</source>
        <translation>Sélectionnez la vidéo à créer :</translation>
    </message>
    <message>
        <source>Select training to create:</source>
        <translation>Sélectionnez la formation à créer :</translation>
    </message>
    <message>
        <source>Select file to create:</source>
        <translation>Sélectionnez le fichier à créer :</translation>
    </message>
    <message>
        <source>ADD IN PROGRESS</source>
        <translation>AJOUT EN COURS</translation>
    </message>
    <message>
        <source>File addition in progress</source>
        <translation>Ajout du fichier en cours</translation>
    </message>
    <message>
        <source>PLEASE DO NOT REMOVE THE USB STICK...</source>
        <translation>NE RETIREZ PAS LA CLÉ USB...</translation>
    </message>
    <message>
        <source>FAILURE!</source>
        <translation>ÉCHEC!</translation>
    </message>
    <message>
        <source>Addition failed!</source>
        <translation>L&apos;ajout a échoué!</translation>
    </message>
    <message>
        <source>1.  Make sure USB Stick has been inserted</source>
        <translation>1.  Assurez-vous que la clé USB est insérée</translation>
    </message>
    <message>
        <source>2.  Insert USB stick and retry</source>
        <translation>2.  Insérez la clé USB et réessayez</translation>
    </message>
    <message>
        <source>3.  Select &apos;DETAILS&apos; for file addition status</source>
        <translation>3.  Sélectionnez &apos;DÉTAILS&apos; pour l&apos;état de l&apos;ajout</translation>
    </message>
    <message>
        <source>Do not remove the USB stick until you have left the screen</source>
        <translation>Ne retirez pas la clé USB avant d&apos;avoir quitté l&apos;écran</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>AVERTISSEMENT!</translation>
    </message>
    <message>
        <source>There is no file to add!</source>
        <translation>Il n&apos;y a aucun fichier à ajouter!</translation>
    </message>
    <message>
        <source>1.  Make another selection and try again.</source>
        <translation>1.  Faites une autre sélection et réessayez.</translation>
    </message>
    <message>
        <source>SUCCESS!</source>
        <translation>SUCCÈS!</translation>
    </message>
    <message>
        <source>No USB memory stick found!</source>
        <translation>Aucune clé USB trouvée!</translation>
    </message>
    <message>
        <source>1.  Check to make sure USB stick has been inserted</source>
        <translation>1.  Vérifiez que la clé USB est insérée</translation>
    </message>
    <message>
        <source>DO NOT REMOVE USB STICK ON THIS SCREEN</source>
        <translation>NE RETIREZ PAS LA CLÉ USB SUR CET ÉCRAN</translation>
    </message>
    <message>
        <source>Error:  Root directory does not exist!</source>
        <translation>Erreur :  Le dossier racine n&apos;existe pas!</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>back</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>Error: Invalid video, remove audio track from video</source>
        <translation>Erreur : Vidéo non valide, retirez la piste audio de la vidéo</translation>
    </message>
    <message>
        <source>Make Selection to Preview</source>
        <translation>Faites une sélection pour l&apos;aperçu</translation>
    </message>
    <message>
        <source>Insufficient space available to add selection</source>
        <translation>Espace insuffisant pour ajouter la sélection</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Rendre actuel</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Ajout de</translation>
    </message>
    <message>
        <source>Added File</source>
        <translation>Fichier ajouté</translation>
    </message>
    <message>
        <source>NO DETAILS</source>
        <translation>SANS DÉTAILS</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>DÉTAILS</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_Remote</name>
    <message>
        <source>Mobile Order Enabled</source>
        <translation>Commande mobile activée</translation>
    </message>
    <message>
        <source>Web Address</source>
        <translation>Adresse Web</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Screen Ordering Lockout Enabled</source>
        <translation>Verrouillage des commandes à l'écran activé</translation>
    </message>
    <message>
        <source>Note:  Enable this feature if you want to only use a mobile app to order.  This will prevent any dispense selection from the machine screen unless single dispense is activated</source>
        <translation>Remarque : activez cette fonction si vous voulez commander uniquement avec une application mobile. Elle empêche toute sélection de boisson sur l'écran de la machine, sauf si la distribution unique est activée</translation>
    </message>
</context>
<context>
    <name>QuelmLink_c</name>
    <message>
        <source>Not Activated</source>
        <translation>Non activé</translation>
    </message>
</context>
<context>
    <name>CategoryButtonsPanel</name>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
</context>
<context>
    <name>uiMachineSettings_QuelmLink</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>SUCCESS 
 
Exporting the QUELMLink Database was Successful</source>
        <translation>SUCCÈS 
 
L&apos;exportation de la base de données QUELMLink a réussi</translation>
    </message>
    <message>
        <source>FAILURE! 
 
Exporting the QUELMLink Database Failed</source>
        <translation>ÉCHEC! 
 
L&apos;exportation de la base de données QUELMLink a échoué</translation>
    </message>
    <message>
        <source>Gateway Connected:  </source>
        <translation>Passerelle connectée :  </translation>
    </message>
    <message>
        <source>Type:  </source>
        <translation>Type :  </translation>
    </message>
    <message>
        <source>Version:  </source>
        <translation>Version :  </translation>
    </message>
    <message>
        <source>Serial Number(WiFi):</source>
        <translation>Numéro de série (WiFi) :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Ethernet MAC:</source>
        <translation>MAC Ethernet :</translation>
    </message>
    <message>
        <source>Activation Date/Time:  </source>
        <translation>Date/heure d&apos;activation :  </translation>
    </message>
    <message>
        <source>Not Activated</source>
        <translation>Non activé</translation>
    </message>
    <message>
        <source>Signal Strength:</source>
        <translation>Force du signal :</translation>
    </message>
    <message>
        <source>Cloud Link:  </source>
        <translation>Lien infonuagique :  </translation>
    </message>
    <message>
        <source>File Upload:  </source>
        <translation>Envoi de fichiers :  </translation>
    </message>
    <message>
        <source>File Download:  </source>
        <translation>Réception de fichiers :  </translation>
    </message>
    <message>
        <source>Access Point:  </source>
        <translation>Point d&apos;accès :  </translation>
    </message>
    <message>
        <source>ACTIVATION REQUIRED</source>
        <translation>ACTIVATION REQUISE</translation>
    </message>
    <message>
        <source>Note:  Ensure the QUELMlink kit is installed before trying to activate this feature.
Once the kit is installed and the activation button below is pressed, the machine will be actively sending data to the QUELMlink webpage.</source>
        <translation>Remarque :  Assurez-vous que la trousse QUELMlink est installée avant d&apos;activer cette fonction.
Une fois la trousse installée et le bouton d&apos;activation ci-dessous appuyé, la machine enverra activement des données à la page Web QUELMlink.</translation>
    </message>
    <message>
        <source>Open and scan the QR code with the QUELMlink Mobile App.
It can be downloaded from the Apple® App or Google Play® store.</source>
        <translation>Ouvrez l&apos;application mobile QUELMlink et balayez le code QR.
Elle peut être téléchargée sur l&apos;App Store d&apos;Apple® ou Google Play®.</translation>
    </message>
    <message>
        <source>Reboot Gateway</source>
        <translation>Redémarrer la passerelle</translation>
    </message>
    <message>
        <source>Deactivate Wifi Setup</source>
        <translation>Désactiver la configuration Wifi</translation>
    </message>
    <message>
        <source>Activate Wifi Setup</source>
        <translation>Activer la configuration Wifi</translation>
    </message>
    <message>
        <source>Activate QUELMlink Communication</source>
        <translation>Activer la communication QUELMlink</translation>
    </message>
    <message>
        <source>Disable QUELMLink Logging</source>
        <translation>Désactiver la journalisation QUELMLink</translation>
    </message>
    <message>
        <source>Enable QUELMLink Logging</source>
        <translation>Activer la journalisation QUELMLink</translation>
    </message>
    <message>
        <source>Export QUELMLink Database</source>
        <translation>Exporter la base de données QUELMLink</translation>
    </message>
    <message>
        <source>Scan with mobile app to setup Wifi</source>
        <translation>Balayez avec l&apos;application mobile pour configurer le Wifi</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>A software update is marked as available. It is installed at the scheduled update time, or at once from its notice.</source>
        <translation>Une mise à jour du logiciel est marquée comme disponible. Elle est installée à l’heure de mise à jour prévue, ou tout de suite depuis son avis.</translation>
    </message>
    <message>
        <source>The software update could not be marked as available.</source>
        <translation>La mise à jour du logiciel n’a pas pu être marquée comme disponible.</translation>
    </message>
</context>
</TS>
